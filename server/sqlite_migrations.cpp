#include "server/sqlite_migrations.h"

#include <array>
#include <string>

namespace {
// Never edit a migration that has shipped: add the next one. One that changes a game's row advances
// its revision, or instances keep answering what they kept of the old one.
const std::array<const char*, 4> kMigrations = {
    // 1: accounts, sessions, link codes, games, assets and the store.
    R"(
CREATE TABLE users(
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL UNIQUE,
  pw_hash TEXT NOT NULL,
  coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
  adult_ok INTEGER NOT NULL DEFAULT 0);
CREATE TABLE id_tokens(
  digest TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires INTEGER NOT NULL);
CREATE TABLE refresh_tokens(
  digest TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires INTEGER NOT NULL);
CREATE TABLE devices(
  secret_digest TEXT PRIMARY KEY,
  code TEXT NOT NULL UNIQUE,
  expires INTEGER NOT NULL,
  user_id INTEGER REFERENCES users(id) ON DELETE CASCADE,
  claimed INTEGER NOT NULL DEFAULT 0);
CREATE TABLE games(
  id TEXT PRIMARY KEY,
  owner_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  name TEXT NOT NULL, template TEXT NOT NULL, def TEXT NOT NULL, studio TEXT NOT NULL,
  palette TEXT NOT NULL, published INTEGER NOT NULL DEFAULT 0, updated_at INTEGER NOT NULL);
CREATE INDEX games_owner ON games(owner_id);
CREATE TABLE assets(
  id TEXT PRIMARY KEY,
  maker_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  name TEXT NOT NULL, prompt TEXT NOT NULL);
CREATE TABLE asset_frames(
  asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE CASCADE,
  n INTEGER NOT NULL, png BLOB NOT NULL,
  PRIMARY KEY (asset_id, n));
CREATE TABLE owned(
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  asset_id TEXT NOT NULL REFERENCES assets(id) ON DELETE CASCADE,
  from_store INTEGER NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY (user_id, asset_id));
CREATE TABLE listings(
  id TEXT PRIMARY KEY,
  seller_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  asset_id TEXT NOT NULL UNIQUE REFERENCES assets(id) ON DELETE CASCADE,
  name TEXT NOT NULL, price INTEGER NOT NULL CHECK (price BETWEEN 0 AND 100000),
  tag TEXT NOT NULL, adult INTEGER NOT NULL, descr TEXT NOT NULL, seq INTEGER NOT NULL);
)",
    // 2: link codes remember their client's address, for the cap per address.
    "ALTER TABLE devices ADD COLUMN address TEXT NOT NULL DEFAULT '';",
    // 3: revisions and kept versions; every game's state so far becomes its first version.
    R"(
ALTER TABLE games ADD COLUMN revision INTEGER NOT NULL DEFAULT 1;
CREATE TABLE versions(
  id TEXT PRIMARY KEY,
  game_id TEXT NOT NULL REFERENCES games(id) ON DELETE CASCADE,
  owner_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  revision INTEGER NOT NULL, saved_at INTEGER NOT NULL, size INTEGER NOT NULL, client TEXT NOT NULL,
  name TEXT NOT NULL, template TEXT NOT NULL, def TEXT NOT NULL, studio TEXT NOT NULL,
  UNIQUE (game_id, revision));
CREATE INDEX versions_owner ON versions(owner_id, saved_at);
INSERT INTO versions(id, game_id, owner_id, revision, saved_at, size, client, name, template, def, studio)
  SELECT lower(hex(randomblob(16))), id, owner_id, revision, updated_at,
         length(CAST(def AS BLOB)) + length(CAST(studio AS BLOB)), '', name, template, def, studio FROM games;
)",
    // 4: sign-in attempts, counted here so that every process sees the same ones.
    R"(
CREATE TABLE login_attempts(id INTEGER PRIMARY KEY, email TEXT NOT NULL, address TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX login_attempts_email ON login_attempts(email, at);
CREATE INDEX login_attempts_address ON login_attempts(address, at);
CREATE INDEX login_attempts_at ON login_attempts(at);
)",
};

int64_t one_number(Db& db, const std::string& sql) {
  Stmt s(db, sql);
  return s.step() ? s.whole(0) : 0;
}
}  // namespace

int sqlite_latest_schema() { return int(kMigrations.size()); }

int sqlite_schema_of(Db& db) {
  const int64_t v = one_number(db, "PRAGMA user_version");
  if (v != 0) return int(v);
  // Files from before numbered migrations: their tables tell how far they got.
  if (one_number(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'users'") == 0) return 0;
  return one_number(db, "SELECT COUNT(*) FROM pragma_table_info('devices') WHERE name = 'address'") ? 2 : 1;
}

void sqlite_migrate(Db& db, int target) {
  for (;;) {
    Tx tx(db);  // the write lock, so two programs starting at once apply each step once
    const int at = sqlite_schema_of(db);
    if (at > sqlite_latest_schema())
      throw newer_schema(at, sqlite_latest_schema());
    const bool stamped = one_number(db, "PRAGMA user_version") == at;
    if (at >= target && stamped) return;
    const int next = at >= target ? at : at + 1;
    if (next > at) db.exec_fixed(kMigrations[size_t(at)]);
    db.exec_fixed(("PRAGMA user_version = " + std::to_string(next)).c_str());
    tx.commit();
  }
}
