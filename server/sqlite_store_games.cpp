// Games and assets of the SQLite store.
#include "server/sqlite_store.h"

namespace {
// read_game() picks columns by position, so the two must change together.
const char* kGameCols = "id, name, template, def, studio, palette, published, updated_at, revision";

Game read_game(const Stmt& s) {
  return Game{s.text(0), s.text(1), s.text(2),         s.text(3), s.text(4),
              s.text(5), s.whole(6) != 0, s.whole(7), s.whole(8)};
}

// The fields of u as parameters 1 to 4 (name, def, studio, template); an absent one stays NULL.
void bind_fields(Stmt& s, const GameUpdate& u) {
  // The order here is the parameter numbering in both save_game() and keep_copy(). SQLite treats a
  // parameter that was never bound as NULL, which their COALESCE turns into the stored value.
  const std::optional<std::string>* fields[] = {&u.name, &u.def, &u.studio, &u.template_id};
  for (int i = 0; i < 4; ++i)
    if (*fields[i]) s.bind(i + 1, **fields[i]);
}
}  // namespace

std::vector<GameSummary> SqliteStore::games(int64_t user_id) {
  auto r = readers_.lease();
  // The id settles ties, so games updated at the same moment keep a steady order.
  Stmt s(*r,
         "SELECT id, name, published, updated_at FROM games WHERE owner_id = ?1 ORDER BY updated_at DESC, id");
  s.bind(1, user_id);
  std::vector<GameSummary> out;
  while (s.step()) out.push_back({s.text(0), s.text(1), s.whole(2) != 0, s.whole(3)});
  return out;
}

std::optional<Game> SqliteStore::game(int64_t user_id, const std::string& id) {
  auto r = readers_.lease();
  std::string sql = std::string("SELECT ") + kGameCols + " FROM games WHERE id = ?1 AND owner_id = ?2";
  Stmt s(*r, sql);
  if (!s.bind(1, id).bind(2, user_id).step()) return std::nullopt;
  return read_game(s);
}

std::optional<Game> SqliteStore::public_game(const std::string& id) {
  auto r = readers_.lease();
  std::string sql = std::string("SELECT ") + kGameCols + " FROM games WHERE id = ?1";
  Stmt s(*r, sql);
  if (!s.bind(1, id).step()) return std::nullopt;
  return read_game(s);
}

// An owner of 0 switches the ownership test off and finds the game whoever has it.
std::optional<int64_t> SqliteStore::game_revision(int64_t owner, const std::string& id) {
  auto r = readers_.lease();
  Stmt s(*r, "SELECT revision FROM games WHERE id = ?1 AND (?2 = 0 OR owner_id = ?2)");
  if (!s.bind(1, id).bind(2, owner).step()) return std::nullopt;
  return s.whole(0);
}

void SqliteStore::add_game(int64_t user_id, const Game& g) {
  auto lock = write_lock();
  Tx tx(db_);
  Stmt s(db_,
         "INSERT INTO games(id, owner_id, name, template, def, studio, palette, published, updated_at, revision) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 1)");
  s.bind(1, g.id).bind(2, user_id).bind(3, g.name).bind(4, g.template_id).bind(5, g.def);
  s.bind(6, g.studio).bind(7, g.palette).bind(8, int64_t(g.published)).bind(9, g.updated_at).run();
  // Must follow the insert, as it copies the row from games. The history thus starts with revision
  // 1.
  keep_version(g.id, g.updated_at, "");
  tx.commit();
}

// Reads through db_, so inside the caller's transaction it sees that transaction's own state, and
// no other write can move the revision before the commit.
std::optional<int64_t> SqliteStore::stored_revision(int64_t user_id, const std::string& id) {
  Stmt at(db_, "SELECT revision FROM games WHERE id = ?1 AND owner_id = ?2");
  if (!at.bind(1, id).bind(2, user_id).step()) return std::nullopt;
  return at.whole(0);
}

// Check, update, version and history rules share one transaction, so a game never gets a new
// revision without its kept version. A save whose base does not fit changes nothing and answers
// with the stored revision.
SaveResult SqliteStore::save_game(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) {
  using O = SaveResult::Outcome;
  auto lock = write_lock();
  Tx tx(db_);
  const std::optional<int64_t> stored = stored_revision(user_id, id);
  if (!stored) return {O::NotFound};
  if (!lands_on(c.base_revisions, *stored)) return {O::Changed, *stored};
  // A NULL parameter keeps the stored column.
  Stmt s(db_,
         "UPDATE games SET name = COALESCE(?1, name), def = COALESCE(?2, def), studio = COALESCE(?3, studio), "
         "template = COALESCE(?4, template), updated_at = ?5, revision = revision + 1 WHERE id = ?6");
  bind_fields(s, u);
  s.bind(5, c.now).bind(6, id).run();
  // After the UPDATE, so the version carries the new content and revision. That also protects it
  // from the history rules, which never delete the version whose revision equals the game's.
  keep_version(id, c.now, c.client);
  apply_history_rules(user_id, id, c, "");
  tx.commit();
  return {O::Ok, *stored + 1};
}

// Puts the caller's fields into the history without changing the game's content. With revision 7
// stored, the copy becomes version 8, the game moves to 9, and its unchanged state is kept again
// as version 9.
KeepResult SqliteStore::keep_copy(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) {
  using O = SaveResult::Outcome;
  auto lock = write_lock();
  Tx tx(db_);
  const std::optional<int64_t> stored = stored_revision(user_id, id);
  if (!stored) return {O::NotFound};
  if (!lands_on(c.base_revisions, *stored)) return {O::Changed, *stored};
  KeepResult out{O::Ok, *stored + 2, {}};
  {
    // Made from the stored row as this step sees it; a NULL parameter keeps the stored column.
    Stmt s(db_,
           "INSERT INTO versions(id, game_id, owner_id, revision, saved_at, size, client, name, template, def, studio) "
           "SELECT lower(hex(randomblob(16))), id, owner_id, revision + 1, ?5, "
           "length(CAST(COALESCE(?2, def) AS BLOB)) + length(CAST(COALESCE(?3, studio) AS BLOB)), ?6, "
           "COALESCE(?1, name), COALESCE(?4, template), COALESCE(?2, def), COALESCE(?3, studio) "
           "FROM games WHERE id = ?7 RETURNING id, revision, saved_at, size, client");
    // Parameters 1 to 4 may stay NULL, and the size is then measured on the stored text. The cast
    // to BLOB makes length() count bytes, not characters.
    bind_fields(s, u);
    // The RETURNING row describes the copy, including the id SQLite has just drawn. The game was
    // found above in this transaction, so having no row here is an error and not a NotFound.
    if (!s.bind(5, c.now).bind(6, c.client).bind(7, id).step()) throw std::runtime_error("keep_copy: no copy made");
    out.copy = {s.text(0), s.whole(1), s.whole(2), s.whole(3), s.text(4)};
    s.run();
  }
  // The game stays as it is, one revision past the copy, so the newest version is the current one.
  Stmt moved(db_, "UPDATE games SET updated_at = ?1, revision = revision + 2 WHERE id = ?2");
  moved.bind(1, c.now).bind(2, id).run();
  keep_version(id, c.now, c.client);
  // The copy sits one revision behind the game, so the guard for the current version does not
  // cover it. Passing its id as spare keeps the rules from deleting what the answer reports as
  // kept.
  apply_history_rules(user_id, id, c, out.copy.id);
  tx.commit();
  return out;
}

// Needs the caller's lock and transaction: the asset, its frames and the ownership must appear
// together.
void SqliteStore::insert_asset(int64_t user_id, const Asset& a) {
  Stmt s(db_, "INSERT INTO assets(id, maker_id, name, prompt) VALUES (?1, ?2, ?3, ?4)");
  s.bind(1, a.id).bind(2, user_id).bind(3, a.name).bind(4, a.prompt).run();
  // Frames are numbered from 0, and asset_frame() looks them up by the same number.
  for (size_t n = 0; n < a.frames.size(); ++n) {
    Stmt f(db_, "INSERT INTO asset_frames(asset_id, n, png) VALUES (?1, ?2, ?3)");
    f.bind(1, a.id).bind(2, int64_t(n)).bind_blob(3, a.frames[n]).run();
  }
  grant(user_id, a.id, false);
}

void SqliteStore::add_asset(int64_t user_id, const Asset& a) {
  auto lock = write_lock();
  Tx tx(db_);
  insert_asset(user_id, a);
  tx.commit();
}

// Balance check and charge happen under one lock, so two requests cannot spend the same coins.
// Both refusals come before the first change. With 5 coins a price of 5 passes and leaves 0; a
// price of 6 is Short.
Charge SqliteStore::generate(int64_t user_id, const std::string& project_id, int64_t price, const Asset& a) {
  auto lock = write_lock();
  Tx tx(db_);
  if (!owns_game(user_id, project_id)) return Charge::refused(Outcome::NotFound, price);
  if (coins(user_id) < price) return Charge::refused(Outcome::Short, price);
  add_coins(user_id, -price);
  insert_asset(user_id, a);
  tx.commit();
  return {Outcome::Ok, price, a.id, a.name};
}

std::optional<std::string> SqliteStore::asset_frame(const std::string& asset_id, int n) {
  auto r = readers_.lease();
  Stmt s(*r, "SELECT png FROM asset_frames WHERE asset_id = ?1 AND n = ?2");
  if (!s.bind(1, asset_id).bind(2, int64_t(n)).step()) return std::nullopt;
  return s.blob(0);
}

std::vector<OwnedAsset> SqliteStore::owned_assets(int64_t user_id) {
  auto r = readers_.lease();
  // grant() hands out rising seq values, so assets come in the order they were acquired.
  Stmt s(*r,
         "SELECT a.id, a.name, a.prompt, o.from_store FROM owned o JOIN assets a ON a.id = o.asset_id "
         "WHERE o.user_id = ?1 ORDER BY o.seq");
  s.bind(1, user_id);
  std::vector<OwnedAsset> out;
  while (s.step()) out.push_back({s.text(0), s.text(1), s.text(2), s.whole(3) != 0});
  return out;
}
