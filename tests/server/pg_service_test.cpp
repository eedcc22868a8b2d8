// The service on PostgreSQL where it differs from SQLite: a row held by another session, a server
// that cannot be reached or goes away, several instances on one database.
#include "server/pg_conn.h"
#include "server/pg_relay.h"
#include "server/service_world.h"
#include "support/pg_cluster.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {
TEST(PgService, SavesOfAGameHeldByAnotherSessionAnswerBusySoonAndNoneWaitsBehindAnother) {
  World w({.engine = Engine::Postgres});
  ASSERT_FALSE(w.ann.empty());
  PgConn other(pg_test::conninfo(pg_test::shared_cluster(), w.svc.database()));
  other.exec_fixed("BEGIN");
  // The row lock lasts until this transaction ends, so it is held through all the saves below, up
  // to the rollback.
  other.run("SELECT 1 FROM games WHERE id = $1 FOR UPDATE", PgParams().add(w.ann_game));
  World::expect_busy_soon(w.parallel_saves(6));
  // Bob's game is another row of the same table, so this save succeeds while the lock is still in
  // place.
  EXPECT_EQ(w.as(w.bob, "PUT", "/api/projects/" + w.bob_game, {{"name", "Bob's own"}}).status, 200)
      << "other games are not held";
  other.rollback();
  EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Free"}}).status, 200);
}

// Instances on one database: the world's own, and more that join it.
class Instances : public ::testing::Test {
 protected:
  // The world is a member and so exists before SetUp runs: its database and accounts are there
  // when the two further instances join by the database's name.
  void SetUp() override {
    ASSERT_FALSE(w.ann.empty());
    for (int i = 0; i < 2; ++i) {
      more.push_back(std::make_unique<ServiceFixture>(ServiceOptions{.database = w.svc.database()}));
      ASSERT_TRUE(more.back()->ok());
    }
  }
  // Instance i of three: the world's for 0.
  const ServiceFixture& at(size_t i) const { return i % 3 == 0 ? w.svc : *more[i % 3 - 1]; }
  // Any index will do, as at() wraps it: client 4 goes to 4 % 3 = 1, which is more[0]. Tests can
  // pass a running client number to spread the load.
  ServiceReply call(size_t i, const std::string& token, const std::string& method, const std::string& path,
                    const Json& body = Json(), const HeaderLines& extra = {}) const {
    return at(i).call_with(method, path, body, token, extra);
  }
  // Has Ann generate a sprite and put it up for sale, and returns the listing's id. The prompt
  // doubles as the listing's name.
  std::string sell(int64_t price, const std::string& prompt) {
    const std::string asset = w.generate(w.ann, w.ann_game, prompt);
    return jr::str(w.as(w.ann, "POST", "/api/shop", {{"assetId", asset}, {"name", prompt}, {"price", price},
                                                      {"tag", "items"}}).body, "id");
  }

  // Members are destroyed in reverse order, so the joined instances go before the world whose
  // database they use.
  World w{{.engine = Engine::Postgres}};
  std::vector<std::unique_ptr<ServiceFixture>> more;
};

TEST_F(Instances, ASaveOnOneIsReadOnAnotherAtOnce) {
  const std::string game = "/api/projects/" + w.ann_game;
  const std::string open = "/api/editor/" + w.ann_game;
  ASSERT_EQ(call(1, w.ann, "GET", open).status, 200);  // the second instance keeps it ready to answer
  ASSERT_EQ(call(0, w.ann, "PUT", game, {{"name", "Fog"}, {"def", {{"title", "Fog"}}}}).status, 200);
  ServiceReply b = call(1, w.ann, "GET", open);
  EXPECT_EQ(b.body["def"], Json({{"title", "Fog"}}));
  EXPECT_EQ(jr::str(b.body, "name"), "Fog");
  // The save through the first instance moved the revision from 1 to 2. An answer kept from the
  // earlier read would still carry the old one.
  EXPECT_EQ(b.header("etag"), "\"2\"");
  EXPECT_EQ(call(2, w.ann, "PUT", game, {{"name", "Late"}}, {{"If-Match", "\"1\""}}).status, 409)
      << "the third instance knows the revision moved";
  // Revision 2 is still the current one, which shows that the refused save changed nothing.
  ASSERT_EQ(call(2, w.ann, "PUT", game, {{"name", "Sea"}}, {{"If-Match", "\"2\""}}).status, 200);
  EXPECT_EQ(jr::str(jr::list(call(0, w.ann, "GET", "/api/projects").body, "projects")[0], "name"), "Sea");
  // The three versions are the game's first state, Fog and Sea. The refused Late left none.
  EXPECT_EQ(jr::list(call(1, w.ann, "GET", game + "/versions").body, "versions").size(), 3u);
}

// The 40 clients split into 14, 13 and 13 over the instances. If each instance kept its own count,
// 10 checks on each, 30 in all, would get through instead of 10.
TEST_F(Instances, ParallelWrongPasswordsOverThemGetExactlyTheAllowedChecks) {
  ASSERT_TRUE(w.svc.add_user("cleo@example.com", "right"));
  std::atomic<int> refused{0}, limited{0}, other{0};
  std::vector<std::thread> clients;
  for (size_t i = 0; i < 40; ++i)
    clients.emplace_back([&, i] {
      const int status =
          call(i, "", "POST", "/api/editor/auth/login", {{"email", "cleo@example.com"}, {"password", "wrong"}}).status;
      (status == 401 ? refused : status == 429 ? limited : other)++;
    });
  for (auto& t : clients) t.join();
  EXPECT_EQ(refused, 10);
  EXPECT_EQ(limited, 30);
  // Catches every other outcome, such as a 503 or a lost connection, which would otherwise only
  // show as a wrong total above.
  EXPECT_EQ(other, 0);
}

TEST_F(Instances, ParallelPurchasesOfOneListingOverThemChargeOnce) {
  const std::string listing = sell(30, "one lamp");
  ASSERT_FALSE(listing.empty());
  std::atomic<int> bought{0}, other{0};
  std::vector<std::thread> clients;
  for (size_t i = 0; i < 50; ++i)
    clients.emplace_back([&, i] {
      // The same buyer asks 50 times through all three instances, so a check for an earlier
      // purchase made in one process's memory would not be enough.
      const int status = call(i, w.bob, "POST", "/api/shop/buy", {{"listingId", listing}}).status;
      (status == 200 ? bought : other)++;
    });
  for (auto& t : clients) t.join();
  EXPECT_EQ(bought, 50) << "every answer hands out the sprite";
  EXPECT_EQ(other, 0);
  EXPECT_EQ(w.coins(w.bob), 200 - 30);
  // Half of the price of 30 reaches the seller. A second payment would show as another 15.
  EXPECT_EQ(w.coins(w.ann), 200 - 40 + 15) << "the seller is paid once";
}

TEST_F(Instances, OneKilledInABurstOfPurchasesLosesNoAnsweredOneAndMakesNoCoin) {
  // All three cost 56 together, within the 100 coins each buyer starts with, so no purchase fails
  // for want of money. The odd prices bring in rounding: of 31 the seller gets 15 and the store
  // keeps 16.
  const std::vector<int64_t> prices = {31, 17, 8};
  std::vector<std::string> listings;
  for (size_t i = 0; i < prices.size(); ++i) listings.push_back(sell(prices[i], "lamp " + std::to_string(i)));
  std::vector<std::string> buyers;
  for (int b = 0; b < 12; ++b) {
    const QString email = QStringLiteral("buyer%1@example.com").arg(b);
    ASSERT_TRUE(w.svc.add_user(email, "pw", 100));
    buyers.push_back(w.svc.login(email, "pw"));
  }
  auto everyone = [&] {
    int64_t sum = w.coins(w.ann) + w.coins(w.bob);
    for (const std::string& t : buyers) sum += w.coins(t);
    return sum;
  };
  // Taken after the sprites were generated and listed, so from here on coins move through
  // purchases alone.
  const int64_t before = everyone();
  std::atomic<int> answered{0}, cut_off{0};
  std::mutex mu;
  std::vector<std::pair<size_t, size_t>> confirmed;  // buyer, listing
  std::vector<std::thread> clients;
  for (size_t b = 0; b < buyers.size(); ++b)
    clients.emplace_back([&, b] {
      for (size_t l = 0; l < listings.size(); ++l) {
        // Odd buyers go through the instance that is killed.
        const ServiceReply r = call(b % 2, buyers[b], "POST", "/api/shop/buy", {{"listingId", listings[l]}});
        // Counts every finished call, also one cut off by the kill, so the wait below cannot hang
        // on failed calls.
        ++answered;
        // Status 0 stands for a call that got no HTTP answer.
        if (r.status == 0) ++cut_off;
        // A purchase without a 200 may or may not have been stored. It is therefore not held to be
        // owned, but the balance check below still covers it.
        if (r.status != 200) continue;
        std::lock_guard lock(mu);
        confirmed.emplace_back(b, l);
      }
    });
  while (answered < 12) std::this_thread::yield();
  // At least 12 of the 36 purchases have been answered by now. The rest are under way or still to
  // come, half of the buyers making theirs through this instance.
  more[0]->kill();
  // The balances are read after every client has ended, so no purchase can slip in between two
  // reads.
  for (auto& t : clients) t.join();
  // What each buyer owns now, read through an instance that lives.
  int64_t kept_by_the_store = 0;
  for (size_t b = 0; b < buyers.size(); ++b) {
    int64_t paid = 0;
    const ServiceReply shop = w.as(buyers[b], "GET", "/api/shop");
    for (const Json& item : jr::list(shop.body, "items")) {
      // The position in listings also finds the price. An item that is not one of these listings
      // gives the size of the list and is skipped.
      const auto l = std::find(listings.begin(), listings.end(), jr::str(item, "id")) - listings.begin();
      if (size_t(l) == listings.size() || !jr::truth(item, "owned")) continue;
      paid += prices[size_t(l)];
      // The store's part is the price less the seller's rounded-down half: 17 - 8 = 9.
      kept_by_the_store += prices[size_t(l)] - prices[size_t(l)] / 2;
    }
    // Holds only if the charge and the ownership are stored together. A purchase interrupted by
    // the kill must leave both or neither.
    EXPECT_EQ(w.coins(buyers[b]), 100 - paid) << "buyer " << b << " paid for exactly what they own " << w.as(buyers[b], "GET", "/api/shop").raw.substr(0, 600);
  }
  // The other direction: whatever was answered with 200 must still be there after the kill.
  for (const auto& [b, l] : confirmed) {
    const Json items = jr::list(w.as(buyers[b], "GET", "/api/shop").body, "items");
    const bool owned = std::any_of(items.begin(), items.end(), [&](const Json& i) {
      return jr::str(i, "id") == listings[l] && jr::truth(i, "owned");
    });
    EXPECT_TRUE(owned) << "an answered purchase of buyer " << b << " was lost";
  }
  // For one sale at 31 the buyer loses 31, Ann gains 15 and the store keeps 16, so the sum with
  // the store's part stays the same.
  EXPECT_EQ(everyone() + kept_by_the_store, before) << "no coin made or lost";
  EXPECT_FALSE(more[0]->running());
  // Without a call that was cut off, the checks above would have proved nothing about a kill.
  EXPECT_GT(cut_off, 0) << "the kill came in the middle of the burst";
  // The six even buyers make 18 purchases through the living instance, enough on their own to pass
  // 12.
  EXPECT_GT(confirmed.size(), 12u) << "the living instance went on";
}

TEST(PgService, AServerThatGoesAwayIsAnswered503AndServesAgainWithoutARestart) {
  const std::string db = pg_test::fresh_database();
  ASSERT_FALSE(db.empty());
  // Declared outside the inner block so that the relay outlives the service that connects through
  // it.
  PgRelay relay(pg_test::shared_cluster().toStdString() + "/.s.PGSQL.5432");
  ASSERT_GT(relay.port(), 0);
  {
    // The service is given the relay's TCP port, not the cluster's socket, so cut() reaches every
    // connection it has.
    const std::string via = "host=127.0.0.1 port=" + std::to_string(relay.port()) + " user=zodaro_test dbname=" + db;
    World w({.store = via});
    ASSERT_FALSE(w.ann.empty());
    ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Before"}}).status, 200);
    relay.cut();
    // A read of the account, a save and a list, so reading and writing paths are both tried
    // without a database.
    for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
             {"GET", "/api/me"}, {"PUT", "/api/projects/" + w.ann_game}, {"GET", "/api/projects"}}) {
      const auto t = std::chrono::steady_clock::now();
      ServiceReply r = w.as(w.ann, method, path, method == "PUT" ? Json{{"name", "Away"}} : Json());
      EXPECT_EQ(r.status, 503) << method << " " << path << " " << r.raw;
      EXPECT_FALSE(r.header("retry-after").empty());
      EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count(), 3.0);
    }
    relay.restore();
    // There is no second try: the first request after the return must already find a working
    // connection.
    ServiceReply back = w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "After"}});
    EXPECT_EQ(back.status, 200) << back.raw;
    EXPECT_EQ(jr::str(jr::list(w.as(w.ann, "GET", "/api/projects").body, "projects")[0], "name"), "After");
    EXPECT_TRUE(w.svc.running()) << "the same process";
  }
  // The world has ended with the block above, so the service no longer uses the database when it
  // is dropped.
  pg_test::drop_database(db);
}

TEST(PgService, AServerThatStopsAnsweringIsGivenUpWithinTheWaitAndServesAgain) {
  const std::string db = pg_test::fresh_database();
  ASSERT_FALSE(db.empty());
  PgRelay relay(pg_test::shared_cluster().toStdString() + "/.s.PGSQL.5432");
  {
    const std::string via = "host=127.0.0.1 port=" + std::to_string(relay.port()) + " user=zodaro_test dbname=" + db;
    // The shortened wait of 1000 ms keeps the test quick and leaves room under the 5 s bound
    // below.
    World w({.store = via, .more_args = {"--db-wait-ms", "1000"}});
    ASSERT_FALSE(w.ann.empty());
    // Held only now, because building the world needs a database that answers.
    relay.hold();
    std::vector<std::thread> clients;
    std::atomic<int> busy{0}, slow{0};
    // Of the 12 clients, 4 save (i = 0, 3, 6, 9) and 8 read, so both kinds of request meet the
    // silent database at the same time.
    for (int i = 0; i < 12; ++i)
      clients.emplace_back([&, i] {
        const auto t = std::chrono::steady_clock::now();
        ServiceReply r = i % 3 ? w.as(w.ann, "GET", "/api/me")
                               : w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Stalled"}});
        // An answer counts only with both the status 503 and a Retry-After header.
        busy += r.status == 503 && !r.header("retry-after").empty();
        // At most: the wait for a connection, then a new connection's own time-out, or the answer's.
        slow += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count() > 5.0;
      });
    for (auto& t : clients) t.join();
    EXPECT_EQ(busy, 12) << "each answered 503 once the database's answer was given up";
    EXPECT_EQ(slow, 0) << "none held past the wait for an answer and the wait for a connection";
    relay.restore();
    EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "After"}}).status, 200);
    EXPECT_EQ(jr::str(w.as(w.ann, "GET", "/api/me").body, "email"), "ann@example.com");
  }
  pg_test::drop_database(db);
}

TEST(PgService, AnAddressThatPointsNowhereStopsTheProgramWithOneLine) {
  // One address in each form the option takes: a URL to a port where nothing is expected to
  // listen, and key=value pairs naming a socket folder that does not exist.
  for (const QString& store : {QStringLiteral("--store=postgresql://127.0.0.1:1/zodaro"),
                               QStringLiteral("--store=host=/nonexistent/folder dbname=zodaro")}) {
    QProcess p;
    p.start(ServiceFixture::program(), {"--port", "0", store});
    // The program has to end by itself; one that went on trying to connect would fail here after
    // 10 s.
    ASSERT_TRUE(p.waitForFinished(10000)) << store.toStdString();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << store.toStdString();
    // Exactly one line break, so neither a second message nor a missing end of line passes.
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("cannot reach the database")) << err.toStdString();
    EXPECT_FALSE(QString::fromUtf8(p.readAllStandardOutput()).contains("listening"));
  }
}
}  // namespace
