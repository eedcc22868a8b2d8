// Eight clients buying the same listing and generating sprites at once: coins add up exactly.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Runs eight threads against one service and then checks the balances by sums. A buyer starts with
// 200, pays 30 once and 40 per sprite, so 170 pays for four sprites and leaves 10. With twelve
// tries per account the coins must run short, which is what makes the threads race for the last
// ones.
constexpr int kClients = 8, kRounds = 6, kStart = 200, kPrice = 30, kGen = 40;

TEST(Concurrency, CoinsAddUpAndNothingIsChargedTwice) {
  World w({}, kStart);
  ASSERT_FALSE(w.ann.empty());
  const std::string asset = w.generate(w.ann, w.ann_game, "shared lamp");
  ServiceReply sale = w.as(w.ann, "POST", "/api/shop", {{"assetId", asset}, {"name", "Lamp"}, {"price", kPrice},
                                                        {"tag", "items"}});
  const std::string listing = jr::str(sale.body, "id");
  ASSERT_FALSE(listing.empty());
  // Four buyers, two clients each, so one account also races itself.
  std::vector<std::string> tokens, games;
  for (int b = 0; b < kClients / 2; ++b) {
    const QString email = QStringLiteral("buyer%1@example.com").arg(b);
    ASSERT_TRUE(w.svc.add_user(email, "pw", kStart));
    tokens.push_back(w.svc.login(email, "pw"));
    games.push_back(w.first_game(tokens.back()));
  }
  std::vector<std::atomic<int>> generated(tokens.size()), bought(tokens.size());
  std::atomic<int> failures{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    // c is captured by value because the loop goes on changing it; the rest is shared by reference
    // and outlives the threads, which are joined below.
    clients.emplace_back([&, c] {
      // Clients 0 and 1 act for buyer 0, clients 6 and 7 for buyer 3.
      const size_t b = size_t(c) / 2;
      for (int round = 0; round < kRounds; ++round) {
        ServiceReply buy = w.as(tokens[b], "POST", "/api/shop/buy", {{"listingId", listing}, {"projectId", games[b]}});
        // 402 is the expected answer once the coins are gone; any other refusal counts as a
        // failure.
        if (buy.status == 200) ++bought[b];
        else if (buy.status != 402) ++failures;
        // Client 3 in round 2 asks for "lamp 302", so no two prompts are alike.
        ServiceReply gen = w.as(tokens[b], "POST", "/api/projects/" + games[b] + "/assets",
                                {{"kind", "generate"}, {"prompt", "lamp " + std::to_string(c * 100 + round)}});
        if (gen.status == 200) ++generated[b];
        else if (gen.status != 402) ++failures;
      }
    });
  }
  for (auto& t : clients) t.join();
  EXPECT_EQ(failures, 0);
  int64_t total = w.coins(w.ann);
  // 200 - 40 + 15 * 4 = 220.
  EXPECT_EQ(total, kStart - kGen + kPrice / 2 * int64_t(tokens.size())) << "the seller is paid half, once per buyer";
  for (size_t b = 0; b < tokens.size(); ++b) {
    const int64_t coins = w.coins(tokens[b]);
    // Each thread buys before it generates, so the 30 coins are still there for the first
    // purchase.
    EXPECT_GT(bought[b], 0);
    EXPECT_EQ(coins, kStart - kPrice - kGen * generated[b]) << "buyer " << b;
    EXPECT_GE(coins, 0);
    EXPECT_LT(coins, kGen) << "generation stops only when the coins run short";
    total += coins;
  }
  int64_t spent = kGen + (kPrice - kPrice / 2) * int64_t(tokens.size());  // the store's half of each sale
  for (auto& g : generated) spent += kGen * g;
  // With four sprites per buyer, 1000 - 740 = 260, which is the seller's 220 and four times 10.
  EXPECT_EQ(total, kStart * int64_t(tokens.size() + 1) - spent) << "no coin made or lost";
  EXPECT_EQ(w.coins(w.bob), kStart);
}
}  // namespace
