/*
 * Sets up two signed-in accounts on a fresh service and wraps the calls tests make as one of them.
 * The constructor adds the accounts, signs them in and looks up their games, in that order because
 * each step needs the one before. Requests go through as with an account's token, and the small
 * readers turn a refusal into -1 or an empty string. run_sql goes around the HTTP interface and
 * works on the database directly.
 */
#include "server/service_world.h"

#include "support/pg_cluster.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

World::World(const ServiceOptions& options, int64_t coins) : svc(options) {
  // Without a running service the tokens stay empty, which tests check before they go on.
  if (!svc.ok()) return;
  svc.add_user("ann@example.com", "ann-password", coins);
  svc.add_user("bob@example.com", "bob-password", coins);
  ann = svc.login("ann@example.com", "ann-password");
  bob = svc.login("bob@example.com", "bob-password");
  ann_game = first_game(ann);
  bob_game = first_game(bob);
}

ServiceReply World::as(const std::string& token, const std::string& method, const std::string& path,
                       const Json& body) const {
  return svc.call(method, path, body, token);
}

int64_t World::coins(const std::string& token) const {
  ServiceReply r = as(token, "GET", "/api/me");
  return r.status == 200 ? jr::whole(r.body, "coins", -1) : -1;
}

std::string World::generate(const std::string& token, const std::string& game, const std::string& prompt) const {
  ServiceReply r = as(token, "POST", "/api/projects/" + game + "/assets", {{"kind", "generate"}, {"prompt", prompt}});
  return r.status == 200 ? jr::str(r.body, "assetId") : std::string();
}

std::string World::first_game(const std::string& token) const {
  ServiceReply r = as(token, "GET", "/api/projects");
  const Json& list = jr::list(r.body, "projects");
  return list.empty() ? std::string() : jr::str(list[0], "id");
}

std::vector<std::pair<ServiceReply, double>> World::parallel_saves(size_t n) const {
  // Sized before the threads start: each thread writes its own slot and the vector never moves, so
  // no lock is needed.
  std::vector<std::pair<ServiceReply, double>> out(n);
  std::vector<std::thread> saves;
  for (size_t i = 0; i < n; ++i)
    saves.emplace_back([this, &out, i] {
      // Timed inside the thread, so the figure covers this request and not the wait for the joins.
      const auto t = std::chrono::steady_clock::now();
      out[i].first = as(ann, "PUT", "/api/projects/" + ann_game, {{"name", "Held " + std::to_string(i)}});
      out[i].second = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    });
  for (auto& t : saves) t.join();
  return out;
}

void World::expect_busy_soon(const std::vector<std::pair<ServiceReply, double>>& answers) {
  for (size_t i = 0; i < answers.size(); ++i) {
    const auto& [r, took] = answers[i];
    EXPECT_EQ(r.status, 503) << r.raw;
    EXPECT_LT(took, 2.0) << "save " << i << " waited behind the others";
    EXPECT_FALSE(r.header("retry-after").empty());
    EXPECT_FALSE(jr::str(r.body, "error").empty());
  }
}

bool World::run_sql(const std::string& sql) const {
  if (svc.on_postgres()) return pg_test::run_sql(svc.database(), sql);
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open(svc.db_path().toUtf8().constData(), &db) == SQLITE_OK &&
                  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  // Runs after a failed open too, because SQLite usually hands out a handle even then; closing a
  // null handle does nothing.
  sqlite3_close(db);
  return ok;
}
