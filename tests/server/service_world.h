#pragma once
// A fresh service with two signed-in accounts, each owning one game: the usual start of a test.
#include "support/service_fixture.h"

#include <string>
#include <utility>
#include <vector>

struct World {
  explicit World(const ServiceOptions& options = {}, int64_t coins = 200);

  /// Bearer GET, POST, PUT or DELETE as one of the accounts.
  ServiceReply as(const std::string& token, const std::string& method, const std::string& path,
                  const Json& body = Json()) const;
  /// The account's coin balance, or -1.
  int64_t coins(const std::string& token) const;
  /// Generates a sprite in a game; the asset id, or "" when refused.
  std::string generate(const std::string& token, const std::string& game, const std::string& prompt) const;
  /// The id of the account's first game.
  std::string first_game(const std::string& token) const;
  /// Runs fixed SQL of the test on the service's own database, whichever engine; false on failure.
  bool run_sql(const std::string& sql) const;
  /// n saves of ann's game sent at once; each answer with the seconds it took.
  std::vector<std::pair<ServiceReply, double>> parallel_saves(size_t n) const;
  /// Checks that every one of them was answered busy (503 with Retry-After) within 2 s.
  static void expect_busy_soon(const std::vector<std::pair<ServiceReply, double>>& answers);

  ServiceFixture svc;
  std::string ann, bob;            // identity tokens of ann@example.com and bob@example.com
  std::string ann_game, bob_game;  // their games
};
