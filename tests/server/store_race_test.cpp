// The Store contract under contention, on every engine: two stores on one database (two
// processes or instances) and many threads released at once never create a coin, charge twice or
// admit more attempts than the gate allows.
#include "server/crypto.h"
#include "server/login_rules.h"
#include "server/shop_rules.h"
#include "server/store_engines.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>

namespace {
constexpr int kThreads = 16;

class StoreRaces : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(crypto_start(true)); }
  void SetUp() override {
    ASSERT_TRUE(s.ok());
    other = s.another();
    ann = s->add_user("ann@example.com", "h", 100).value();
    bob = s->add_user("bob@example.com", "h", 100).value();
    race([this](Store& st, int) { st.user(ann); });  // every pooled connection open before the races
  }
  // Runs job(store, thread) on kThreads threads, half on each store, all released at once.
  void race(const std::function<void(Store&, int)>& job) {
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        try {
          job(i % 2 ? *other : *s, i);
        } catch (const std::exception& e) {
          ADD_FAILURE() << "thread " << i << ": " << e.what();
        }
      });
    for (auto& t : threads) t.join();
  }
  int64_t coins(int64_t user) const { return s->user(user)->coins; }

  StoreUnderTest s{GetParam()};
  std::unique_ptr<Store> other;
  int64_t ann = 0, bob = 0;
};

Asset asset(const std::string& name) { return {random_id(), name, name, {"png"}}; }

TEST_P(StoreRaces, OneBuyerBuyingOneListingEverywhereAtOnceIsChargedOnce) {
  Asset a = asset("lamp");
  s->add_asset(ann, a);
  const std::string listing = s->put_listing(ann, {random_id(), a.id, "Lamp", "items", "", 30, false}).value();
  std::atomic<int> sold{0};
  race([&](Store& st, int) {
    for (int round = 0; round < 4; ++round)
      sold += st.buy(bob, listing, [](const Sale& sale) { return shop::purchase_terms(sale); }).outcome == Outcome::Ok;
  });
  EXPECT_EQ(sold, kThreads * 4) << "every answer hands out the sprite";
  EXPECT_EQ(coins(bob), 70);
  EXPECT_EQ(coins(ann), 115);
}

TEST_P(StoreRaces, BuyersOfEachOthersListingsAtOnceMakeNoCoinAndLoseNone) {
  Asset a = asset("a"), b = asset("b");
  s->add_asset(ann, a);
  s->add_asset(bob, b);
  const std::string la = s->put_listing(ann, {random_id(), a.id, "A", "items", "", 31, false}).value();
  const std::string lb = s->put_listing(bob, {random_id(), b.id, "B", "items", "", 17, false}).value();
  std::vector<int64_t> extra;
  for (int i = 0; i < kThreads; ++i) extra.push_back(s->add_user("u" + std::to_string(i) + "@x", "h", 40).value());
  race([&](Store& st, int i) {
    // Ann and Bob buy from each other while others buy from both: the two accounts lock in turns.
    const int64_t buyer = i < 2 ? (i == 0 ? ann : bob) : extra[size_t(i)];
    st.buy(buyer, i % 2 ? la : lb, [](const Sale& sale) { return shop::purchase_terms(sale); });
    st.buy(buyer, i % 2 ? lb : la, [](const Sale& sale) { return shop::purchase_terms(sale); });
  });
  int64_t total = coins(ann) + coins(bob), kept = 0;
  for (int64_t u : extra) total += coins(u);
  for (int64_t u : extra) {
    for (const OwnedAsset& o : s->owned_assets(u)) kept += o.id == a.id ? 31 - 15 : 17 - 8;
  }
  for (int64_t u : {ann, bob})
    for (const OwnedAsset& o : s->owned_assets(u))
      if (o.from_store) kept += o.id == a.id ? 31 - 15 : 17 - 8;
  EXPECT_EQ(total + kept, 200 + 40 * kThreads) << "every coin is somewhere";
}

TEST_P(StoreRaces, GenerationsAtOnceNeverSpendMoreThanTheCoins) {
  Game g{random_id(), "G", "iso", "{}", "{}", "{}", false, 1};
  s->add_game(ann, g);
  std::atomic<int> made{0};
  race([&](Store& st, int i) {
    made += st.generate(ann, g.id, 40, asset("gen " + std::to_string(i))).outcome == Outcome::Ok;
  });
  EXPECT_EQ(made, 2) << "100 coins pay for two";
  EXPECT_EQ(coins(ann), 20);
  EXPECT_EQ(s->owned_assets(ann).size(), 2u);
}

TEST_P(StoreRaces, SignInAttemptsAtOnceAreAdmittedExactlyAsTheGateCounts) {
  std::atomic<int> admitted{0};
  race([&](Store& st, int i) {
    // Each thread its own address: only the count of the email can hold them.
    const std::string address = "10.0.0." + std::to_string(i);
    for (int round = 0; round < 3; ++round)
      admitted += st.take_attempt("ann@example.com", address, 0, 1, [](const Attempts& a) { return a.email < 20; })
                      .has_value();
  });
  EXPECT_EQ(admitted, 20);
}

TEST_P(StoreRaces, TwoSavesOnOneRevisionAtOnceLandOnce) {
  Game g{random_id(), "G", "iso", "{}", "{}", "{}", false, 1};
  s->add_game(ann, g);
  std::atomic<int> landed{0}, refused{0};
  race([&](Store& st, int i) {
    SaveContext c;
    c.base_revisions = {1};
    c.now = 10 + i;
    const SaveResult r = st.save_game(ann, g.id, {std::to_string(i)}, c);
    (r.outcome == SaveResult::Outcome::Ok ? landed : refused)++;
  });
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(refused, kThreads - 1);
  EXPECT_EQ(s->game(ann, g.id)->revision, 2);
  EXPECT_EQ(s->versions(ann, g.id)->size(), 2u);
}

// Copies kept while others save and read: no reader ever finds a copy current, every copy is in
// the history, and the game ends as the last save left it.
TEST_P(StoreRaces, CopiesKeptAmidSavesNeverBecomeCurrent) {
  Game g{random_id(), "G", "iso", "{}", "{}", "{}", false, 1};
  s->add_game(ann, g);
  constexpr int kRounds = 6;
  std::atomic<int> writers_done{0}, copies_seen{0}, reads{0};
  std::mutex mu;
  std::vector<std::string> copies;
  race([&](Store& st, int i) {
    if (i == 0) {
      // Reads until every writer is through, so it sees the game between and during their writes.
      while (writers_done < kThreads - 1) {
        const std::optional<Game> now = st.game(ann, g.id);
        copies_seen += now && now->name.starts_with("copy");
        ++reads;
      }
      return;
    }
    struct Through {  // counted however the writer ends, so the reader stops
      std::atomic<int>& n;
      ~Through() { ++n; }
    } through{writers_done};
    for (int round = 0; round < kRounds; ++round) {
      SaveContext c;
      c.now = 10 + round;
      const std::string tag = std::to_string(i) + "." + std::to_string(round);
      if (i % 4 < 2) {
        EXPECT_EQ(st.save_game(ann, g.id, {"save " + tag}, c).outcome, SaveResult::Outcome::Ok);
        continue;
      }
      const KeepResult k = st.keep_copy(ann, g.id, {"copy " + tag}, c);
      EXPECT_EQ(k.outcome, SaveResult::Outcome::Ok) << "a save meanwhile never turns a keep away";
      std::lock_guard hold(mu);
      copies.push_back(k.copy.id);
    }
  });
  EXPECT_EQ(copies_seen, 0) << "of " << reads << " reads";
  const int keeps = int(copies.size()), saves = (kThreads - 1) * kRounds - keeps;
  const Game now = s->game(ann, g.id).value();
  EXPECT_TRUE(now.name.starts_with("save ")) << now.name;
  EXPECT_EQ(now.revision, 1 + saves + 2 * keeps);
  const std::vector<VersionInfo> all = s->versions(ann, g.id).value();
  ASSERT_EQ(all.size(), size_t(1 + saves + 2 * keeps)) << "every save and keep is in the history";
  EXPECT_EQ(all[0].revision, now.revision);
  EXPECT_EQ(s->version(ann, g.id, all[0].id)->name, now.name) << "the newest version is the current game";
  for (const std::string& id : copies) EXPECT_TRUE(s->version(ann, g.id, id)->name.starts_with("copy ")) << id;
}

std::string engine_name(const ::testing::TestParamInfo<std::string>& p) { return p.param; }
INSTANTIATE_TEST_SUITE_P(Engines, StoreRaces, ::testing::ValuesIn(store_engines()), engine_name);
}  // namespace
