#include "server/sqlite_store.h"

namespace {
const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users(
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL UNIQUE,
  pw_hash TEXT NOT NULL,
  coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
  adult_ok INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS id_tokens(
  digest TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS refresh_tokens(
  digest TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices(
  secret_digest TEXT PRIMARY KEY,
  code TEXT NOT NULL UNIQUE,
  expires INTEGER NOT NULL,
  user_id INTEGER REFERENCES users(id) ON DELETE CASCADE,
  claimed INTEGER NOT NULL DEFAULT 0,
  address TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS games(
  id TEXT PRIMARY KEY,
  owner_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  name TEXT NOT NULL, template TEXT NOT NULL, def TEXT NOT NULL, studio TEXT NOT NULL,
  palette TEXT NOT NULL, published INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS games_owner ON games(owner_id);
CREATE TABLE IF NOT EXISTS assets(
  id TEXT PRIMARY KEY,
  maker_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  name TEXT NOT NULL, prompt TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS asset_frames(
  asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE CASCADE,
  n INTEGER NOT NULL, png BLOB NOT NULL,
  PRIMARY KEY (asset_id, n));
CREATE TABLE IF NOT EXISTS owned(
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE CASCADE,
  from_store INTEGER NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY (user_id, asset_id));
CREATE TABLE IF NOT EXISTS listings(
  id TEXT PRIMARY KEY,
  seller_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  asset_id TEXT NOT NULL UNIQUE REFERENCES assets(id) ON DELETE CASCADE,
  name TEXT NOT NULL, price INTEGER NOT NULL CHECK (price BETWEEN 0 AND 100000),
  tag TEXT NOT NULL, adult INTEGER NOT NULL, descr TEXT NOT NULL, seq INTEGER NOT NULL);
)";

constexpr size_t kReaders = 4;

// Files made before link codes remembered their client's address.
void add_device_address(Db& db) {
  Stmt has(db, "SELECT COUNT(*) FROM pragma_table_info('devices') WHERE name = 'address'");
  if (has.step() && has.whole(0) == 0) db.exec_fixed("ALTER TABLE devices ADD COLUMN address TEXT NOT NULL DEFAULT ''");
}
}  // namespace

SqliteStore::SqliteStore(const std::string& path) : db_(path), readers_(path, kReaders) {
  db_.exec_fixed(kSchema);
  add_device_address(db_);
}

std::unique_lock<std::mutex> SqliteStore::write_lock() {
  std::unique_lock lock(mu_);
  db_.check_file();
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
