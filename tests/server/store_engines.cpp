/*
 * Gives a test one store on a database of its own and cleans up afterwards. The constructor picks
 * the engine and records where the data lives, so that another() can open the same place again. An
 * empty keep_->database is what marks the SQLite path in the other methods. take_away and
 * bring_back are a pair, each undoing the other's rename.
 */
#include "server/store_engines.h"

#include "server/pg_store.h"
#include "server/sqlite_store.h"
#include "support/pg_cluster.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

struct StoreUnderTest::Keep {
  QTemporaryDir dir;
  std::string database;  // PostgreSQL's
};

namespace {
// Runs sql until it goes through: a database can be renamed only once its last session has gone.
bool run_until_done(const std::string& sql) {
  QDeadlineTimer deadline(5000);
  while (!pg_test::run_sql("postgres", sql)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}
}  // namespace

StoreUnderTest::StoreUnderTest(const std::string& engine) : keep_(std::make_unique<Keep>()) {
  if (engine == "sqlite") {
    where_ = keep_->dir.filePath("store.db").toStdString();
    store_ = std::make_unique<SqliteStore>(where_);
  } else if (engine == "postgresql" && !(keep_->database = pg_test::fresh_database()).empty()) {
    where_ = pg_test::conninfo(pg_test::shared_cluster(), keep_->database);
    store_ = std::make_unique<PgStore>(where_, 8);
  }
}

StoreUnderTest::~StoreUnderTest() {
  // The store goes before its database is dropped; the SQLite folder goes later still, when keep_
  // is destroyed.
  store_.reset();
  if (!keep_->database.empty()) pg_test::drop_database(keep_->database);
}

std::unique_ptr<Store> StoreUnderTest::another() const {
  if (keep_->database.empty()) return std::make_unique<SqliteStore>(where_);
  return std::make_unique<PgStore>(where_, 8);
}

void StoreUnderTest::take_away() {
  if (keep_->database.empty()) {
    QFile::rename(QString::fromStdString(where_), QString::fromStdString(where_ + ".away"));
    return;
  }
  const std::string& db = keep_->database;
  // Ending a backend only signals it, so the rename after this may fail at first and is retried
  // every 20 ms for up to 5 seconds. Both statements run from "postgres", as a session cannot
  // rename the database it is connected to.
  pg_test::run_sql("postgres", "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + db + "'");
  run_until_done("ALTER DATABASE " + db + " RENAME TO " + db + "_away");
}

void StoreUnderTest::bring_back() {
  if (keep_->database.empty()) {
    QFile::rename(QString::fromStdString(where_ + ".away"), QString::fromStdString(where_));
    return;
  }
  run_until_done("ALTER DATABASE " + keep_->database + "_away RENAME TO " + keep_->database);
}

std::vector<std::string> store_engines() { return {"sqlite", "postgresql"}; }
