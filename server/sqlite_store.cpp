/*
 * Opens the store and holds the steps its writes share. A write first takes write_lock(), then
 * works on db_ and keeps the returned lock until it ends. The helpers below it use db_ without
 * locking, so their caller must already hold that lock.
 */
#include "server/sqlite_store.h"

#include "server/sqlite_migrations.h"

namespace {
constexpr size_t kReaders = 4;
constexpr std::chrono::milliseconds kWriteWait{1500};

// Migrations run before the readers open, so they see the finished schema; gives the path.
const std::string& migrated(Db& db, const std::string& path) {
  sqlite_migrate(db);
  return path;
}
}  // namespace

// db_ is declared before readers_ and so is built first; migrated() relies on that order.
SqliteStore::SqliteStore(const std::string& path) : db_(path), readers_(migrated(db_, path), kReaders) {}

std::unique_lock<std::timed_mutex> SqliteStore::write_lock() {
  const auto until = std::chrono::steady_clock::now() + kWriteWait;
  // One deadline covers both waits: after 1.0 s spent here on the mutex, 0.5 s is left for another
  // process's lock.
  std::unique_lock lock(mu_, until);
  if (!lock.owns_lock()) throw StoreUnavailable(StoreUnavailable::Why::Busy, "another write holds the database");
  db_.check_file();
  db_.wait_until(until);
  return lock;
}

bool SqliteStore::owns_game(int64_t user_id, const std::string& id) {
  Stmt s(db_, "SELECT 1 FROM games WHERE id = ?1 AND owner_id = ?2");
  return s.bind(1, id).bind(2, user_id).step();
}

bool SqliteStore::owns_asset(int64_t user_id, const std::string& asset_id) {
  Stmt s(db_, "SELECT 1 FROM owned WHERE user_id = ?1 AND asset_id = ?2");
  return s.bind(1, user_id).bind(2, asset_id).step();
}

// OR IGNORE leaves a row already there as it is, with its first from_store and seq.
void SqliteStore::grant(int64_t user_id, const std::string& asset_id, bool from_store) {
  Stmt s(db_,
         "INSERT OR IGNORE INTO owned(user_id, asset_id, from_store, seq) "
         "VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(seq), 0) + 1 FROM owned))");
  s.bind(1, user_id).bind(2, asset_id).bind(3, int64_t(from_store)).run();
}

void SqliteStore::add_coins(int64_t user_id, int64_t delta) {
  Stmt s(db_, "UPDATE users SET coins = coins + ?1 WHERE id = ?2");
  s.bind(1, delta).bind(2, user_id).run();
}

int64_t SqliteStore::coins(int64_t user_id) {
  Stmt s(db_, "SELECT coins FROM users WHERE id = ?1");
  return s.bind(1, user_id).step() ? s.whole(0) : 0;
}
