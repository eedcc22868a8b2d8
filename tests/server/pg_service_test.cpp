// The service on PostgreSQL where it differs from SQLite: a row held by another session, a server
// that cannot be reached, several instances on one database.
#include "server/pg_conn.h"
#include "server/service_world.h"
#include "support/pg_cluster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
TEST(PgService, SavesOfAGameHeldByAnotherSessionAnswerBusySoonAndNoneWaitsBehindAnother) {
  World w({.engine = Engine::Postgres});
  ASSERT_FALSE(w.ann.empty());
  PgConn other(pg_test::conninfo(pg_test::shared_cluster(), w.svc.database()));
  other.exec_fixed("BEGIN");
  other.run("SELECT 1 FROM games WHERE id = $1 FOR UPDATE", PgParams().add(w.ann_game));
  World::expect_busy_soon(w.parallel_saves(6));
  EXPECT_EQ(w.as(w.bob, "PUT", "/api/projects/" + w.bob_game, {{"name", "Bob's own"}}).status, 200)
      << "other games are not held";
  other.rollback();
  EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Free"}}).status, 200);
}
}  // namespace
