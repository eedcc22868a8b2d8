// The SQLite engine's own promises: files of older schemas open with their rows, newer ones are refused.
#include "server/sqlite_migrations.h"
#include "server/sqlite_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {
struct OldFile {
  const char* what;
  int schema;
  bool numbered;  // files from before numbered migrations carry no version
};

// Each case writes a file at an older or the latest schema with make_old_file, then opens it
// through SqliteStore, which has to bring it up to date.
class SqliteOldFiles : public ::testing::TestWithParam<OldFile> {
 protected:
  // A file at the case's schema with an account, a game and a waiting link code in it.
  void make_old_file() {
    // The connection is local to this function, so it is gone before the test opens the same file
    // through the store.
    Db db(path);
    sqlite_migrate(db, GetParam().schema);
    // The columns are named, and only ones that exist at each tested schema are used. The link
    // code expires far beyond the times 1 and 2 used below, so it still waits.
    db.exec_fixed(
        "INSERT INTO users(id, email, pw_hash, coins) VALUES (7, 'old@example.com', 'h', 33);"
        "INSERT INTO games(id, owner_id, name, template, def, studio, palette, updated_at) VALUES "
        "('0123456789abcdef0123456789abcdef', 7, 'Old game', 'iso', '{\"title\":\"Old\"}', '{}', '{}', 5);"
        "INSERT INTO devices(secret_digest, code, expires) VALUES ('sd', 'OLDC0DE1', 9000000000000);");
    // Zero is what SQLite reports for a file that was never numbered. The tables stay at the
    // case's schema, so the number alone cannot tell which one it is.
    if (!GetParam().numbered) db.exec_fixed("PRAGMA user_version = 0");
  }
  // Must stay above path, whose initialiser asks it for a file name.
  QTemporaryDir dir;
  std::string path = dir.filePath("old.db").toStdString();
};

TEST_P(SqliteOldFiles, OpenAtTheLatestSchemaAndKeepTheirRows) {
  make_old_file();
  SqliteStore store(path);
  EXPECT_EQ(store.credentials("old@example.com")->id, 7);
  EXPECT_EQ(store.user(7)->coins, 33);
  auto g = store.game(7, "0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->def, "{\"title\":\"Old\"}");
  EXPECT_EQ(store.approve_device("OLDC0DE1", 7, 1), DeviceState::Pending);
  WaitingDevices seen;
  // Returning no time admits the new code. The gate sees the counts before the new code joins
  // them, and the old code still counts although it was approved just above.
  store.add_device({"new", "NEWC0DE1", "10.1.1.1", 1, 2}, [&seen](const WaitingDevices& w) {
    seen = w;
    return std::optional<int64_t>();
  });
  EXPECT_EQ(seen.total, 1) << "the old code still waits";
  EXPECT_EQ(seen.from_address, 0);
  Db db(path);
  EXPECT_EQ(sqlite_schema_of(db), sqlite_latest_schema());
  Stmt v(db, "PRAGMA user_version");
  ASSERT_TRUE(v.step());
  EXPECT_EQ(v.whole(0), sqlite_latest_schema()) << "the version is written down";
}

INSTANTIATE_TEST_SUITE_P(Table, SqliteOldFiles, ::testing::Values(
    OldFile{"first", 1, true}, OldFile{"before_versions", 1, false},
    OldFile{"before_versions_with_addresses", 2, false}, OldFile{"latest", sqlite_latest_schema(), true}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(SqliteSchema, AFileOfANewerProgramIsRefusedWithOneLineAndKept) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("new.db").toStdString();
  {
    Db db(path);
    sqlite_migrate(db);
    db.exec_fixed("INSERT INTO users(email, pw_hash) VALUES ('future@example.com', 'h')");
    db.exec_fixed(("PRAGMA user_version = " + std::to_string(sqlite_latest_schema() + 3)).c_str());
  }
  try {
    SqliteStore store(path);
    FAIL() << "a newer file opened";
  } catch (const std::runtime_error& e) {
    const std::string line = e.what();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("newer"), std::string::npos) << line;
    EXPECT_NE(line.find(std::to_string(sqlite_latest_schema() + 3)), std::string::npos) << line;
  }
  // A plain Db is opened here, not the store, to read the file as the refusal left it.
  Db db(path);
  Stmt s(db, "SELECT COUNT(*) FROM users");
  ASSERT_TRUE(s.step());
  EXPECT_EQ(s.whole(0), 1) << "nothing was changed";
  EXPECT_EQ(sqlite_schema_of(db), sqlite_latest_schema() + 3);
}
}  // namespace
