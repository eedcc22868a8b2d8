// The PostgreSQL engine's own promises: databases of older schemas open with their rows, newer ones
// are refused, and a server that cannot be reached is named in one line.
#include "server/pg_migrations.h"
#include "server/pg_store.h"
#include "support/pg_cluster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
// Gives each test a database of its own, made with the fixture object and dropped in TearDown. The
// stores and connections are locals of the test bodies, so they are closed before the drop.
class PgDatabase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(db.empty()) << "no PostgreSQL server for the tests"; }
  void TearDown() override { pg_test::drop_database(db); }
  std::string info() const { return pg_test::conninfo(pg_test::shared_cluster(), db); }
  std::string db = pg_test::fresh_database(true);
};

TEST_F(PgDatabase, AnOlderSchemaOpensAtTheLatestAndKeepsItsRows) {
  {
    PgConn c(info());
    // Stops at schema 1, so the rows below are written in the shape of an old database and the
    // later steps are left for the store to apply.
    pg_migrate(c, 1);
    c.exec_fixed(
        "INSERT INTO users(id, email, pw_hash, coins) VALUES (7, 'old@example.com', 'h', 33);"
        "INSERT INTO games(id, owner_id, name, template, def, studio, palette, updated_at) VALUES "
        "('0123456789abcdef0123456789abcdef', 7, 'Old game', 'iso', '{\"title\":\"Old\"}', '{}', '{}', 5);"
        "INSERT INTO devices(secret_digest, code, expires) VALUES ('sd', 'OLDC0DE1', 9000000000000);");
  }
  PgStore store(info(), 2);
  EXPECT_EQ(store.credentials("old@example.com")->id, 7);
  EXPECT_EQ(store.user(7)->coins, 33);
  auto g = store.game(7, "0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->def, "{\"title\":\"Old\"}");
  // The old row was written without a revision; the migration has to number it 1.
  EXPECT_EQ(g->revision, 1);
  auto versions = store.versions(7, g->id);
  ASSERT_EQ(versions->size(), 1u) << "the state before versions were kept is the first one";
  EXPECT_EQ(store.version(7, g->id, versions->at(0).id)->def, g->def);
  // The waiting code of the old schema is still found and can still be approved.
  EXPECT_EQ(store.approve_device("OLDC0DE1", 7, 1), DeviceState::Pending);
  PgConn c(info());
  EXPECT_EQ(pg_schema_of(c), pg_latest_schema());
}

TEST_F(PgDatabase, GameTextsAreKeptUncompressedAndTheirVersionsWithLz4) {
  PgStore store(info(), 2);
  const int64_t ann = store.add_user("ann@example.com", "h", 0).value();
  Game g{"0123456789abcdef0123456789abcdef", "G", "iso", "{}", "{}", "{}", false, 1};
  store.add_game(ann, g);
  // A run of one letter compresses extremely well, so a size of at least 200000 below can only
  // mean that the text was left uncompressed.
  const std::string big = "{\"t\":\"" + std::string(200000, 'x') + "\"}";
  SaveContext c;
  c.now = 2;
  // Adding the game made revision 1 and this save makes revision 2, the version looked up below.
  // Revision 1 holds only the two characters {}.
  store.save_game(ann, g.id, {std::nullopt, big}, c);
  PgConn conn(info());
  PgResult r = conn.run("SELECT pg_column_compression(def), pg_column_size(def) FROM games WHERE id = $1",
                        PgParams().add(g.id));
  // pg_column_compression gives null for a value that is not compressed.
  EXPECT_TRUE(r.null(0, 0)) << "read often: stored out of line as it is";
  EXPECT_GE(r.whole(0, 1), 200000);
  PgResult v = conn.run("SELECT pg_column_compression(def) FROM versions WHERE game_id = $1 AND revision = 2",
                        PgParams().add(g.id));
  EXPECT_EQ(v.text(0, 0), "lz4");
}

TEST_F(PgDatabase, ANewerSchemaIsRefusedWithOneLineAndKept) {
  {
    PgConn c(info());
    pg_migrate(c);
    // Puts the database three versions ahead of what this build knows, as a later release would
    // leave it.
    c.exec_fixed("UPDATE schema_version SET version = version + 3");
  }
  // Caught by hand and not with EXPECT_THROW, because the message is checked too: one line that
  // says the database is newer.
  try {
    PgStore store(info(), 2);
    FAIL() << "a newer database opened";
  } catch (const std::runtime_error& e) {
    const std::string line = e.what();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("newer"), std::string::npos) << line;
  }
  PgConn c(info());
  EXPECT_EQ(pg_schema_of(c), pg_latest_schema() + 3) << "nothing was changed";
}

TEST_F(PgDatabase, InstancesStartingAtOnceApplyEachMigrationOnce) {
  std::vector<std::thread> starts;
  std::atomic<int> failed{0};
  // Four stores open the same empty database at once, so they compete to bring it to the latest
  // schema.
  for (int i = 0; i < 4; ++i)
    starts.emplace_back([&] {
      // An exception that left the thread's function would end the whole test program, so it is
      // counted instead.
      try {
        PgStore store(info(), 1);
      } catch (const std::exception&) {
        ++failed;
      }
    });
  for (auto& t : starts) t.join();
  EXPECT_EQ(failed, 0);
  PgConn c(info());
  EXPECT_EQ(pg_schema_of(c), pg_latest_schema());
}

TEST(PgServer, OneThatCannotBeReachedIsNamedInOneLine) {
  // A missing socket folder and a port expected to be closed: the connection fails in different
  // ways, but the message must have the same form.
  for (const std::string& info : {std::string("host=/nonexistent/folder port=5432 dbname=x"),
                                  std::string("postgresql://127.0.0.1:1/zodaro?connect_timeout=2")}) {
    try {
      // Any other kind of exception would pass the handler below and fail the test, so the type is
      // checked as well as the text.
      PgStore store(info, 2);
      ADD_FAILURE() << info;
    } catch (const StoreUnavailable& e) {
      const std::string line = e.what();
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_NE(line.find("cannot reach the database"), std::string::npos) << line;
    }
  }
}
}  // namespace
