// The service on PostgreSQL where it differs from SQLite: a row held by another session, a server
// that cannot be reached, several instances on one database.
#include "server/pg_conn.h"
#include "server/service_world.h"
#include "support/pg_cluster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

TEST(PgService, SavesOfAGameHeldByAnotherSessionAnswerBusySoonAndNoneWaitsBehindAnother) {
  World w({.engine = Engine::Postgres});
  ASSERT_FALSE(w.ann.empty());
  PgConn other(pg_test::conninfo(pg_test::shared_cluster(), w.svc.database()));
  other.exec_fixed("BEGIN");
  other.run("SELECT 1 FROM games WHERE id = $1 FOR UPDATE", PgParams().add(w.ann_game));
  std::vector<ServiceReply> answers(6);
  std::vector<double> took(answers.size());
  std::vector<std::thread> saves;
  for (size_t i = 0; i < answers.size(); ++i)
    saves.emplace_back([&, i] {
      const auto t = Clock::now();
      answers[i] = w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Held " + std::to_string(i)}});
      took[i] = since(t);
    });
  for (auto& t : saves) t.join();
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].status, 503) << answers[i].raw;
    EXPECT_LT(took[i], 2.0) << "save " << i;
    EXPECT_FALSE(answers[i].header("retry-after").empty());
  }
  EXPECT_EQ(w.as(w.bob, "PUT", "/api/projects/" + w.bob_game, {{"name", "Bob's own"}}).status, 200)
      << "other games are not held";
  other.rollback();
  EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Free"}}).status, 200);
}
}  // namespace
