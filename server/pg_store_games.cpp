// Games and their kept versions in the PostgreSQL store.
#include "server/pg_store.h"

namespace {
// read_game and read_info pick columns by position, so a change to either list needs the same
// change there. version() also appends its own columns after kInfoCols.
const char* kGameCols = "id, name, template, def, studio, palette, published, updated_at, revision";
const char* kInfoCols = "id, revision, saved_at, size, client";

Game read_game(const PgResult& r) {
  return Game{r.text(0, 0), r.text(0, 1), r.text(0, 2),  r.text(0, 3),  r.text(0, 4),
              r.text(0, 5), r.truth(0, 6), r.whole(0, 7), r.whole(0, 8)};
}

VersionInfo read_info(const PgResult& r, int row) {
  return {r.text(row, 0), r.whole(row, 1), r.whole(row, 2), r.whole(row, 3), r.text(row, 4)};
}
}  // namespace

std::vector<GameSummary> PgStore::games(int64_t user_id) {
  return read([&](PgConn& c) {
    // The id breaks ties, so games updated at the same moment keep a steady order.
    PgResult r = c.run("SELECT id, name, published, updated_at FROM games WHERE owner_id = $1 "
                       "ORDER BY updated_at DESC, id",
                       PgParams().add(user_id));
    std::vector<GameSummary> out;
    for (int i = 0; i < r.rows(); ++i) out.push_back({r.text(i, 0), r.text(i, 1), r.truth(i, 2), r.whole(i, 3)});
    return out;
  });
}

std::optional<Game> PgStore::game(int64_t user_id, const std::string& id) {
  return read([&](PgConn& c) -> std::optional<Game> {
    PgResult r = c.run(std::string("SELECT ") + kGameCols + " FROM games WHERE id = $1 AND owner_id = $2",
                       PgParams().add(id).add(user_id));
    if (r.rows() == 0) return std::nullopt;
    return read_game(r);
  });
}

std::optional<Game> PgStore::public_game(const std::string& id) {
  return read([&](PgConn& c) -> std::optional<Game> {
    PgResult r = c.run(std::string("SELECT ") + kGameCols + " FROM games WHERE id = $1", PgParams().add(id));
    if (r.rows() == 0) return std::nullopt;
    return read_game(r);
  });
}

std::optional<int64_t> PgStore::game_revision(int64_t owner, const std::string& id) {
  return read([&](PgConn& c) -> std::optional<int64_t> {
    // An owner of 0 switches the ownership test off and finds the game whoever owns it.
    PgResult r = c.run("SELECT revision FROM games WHERE id = $1 AND ($2::bigint = 0 OR owner_id = $2)",
                       PgParams().add(id).add(owner));
    if (r.rows() == 0) return std::nullopt;
    return r.whole(0, 0);
  });
}

void PgStore::add_game(int64_t user_id, const Game& g) {
  write([&](PgConn& c) {
    c.run("INSERT INTO games(id, owner_id, name, template, def, studio, palette, published, updated_at, revision) "
          "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, 1)",
          PgParams().add(g.id).add(user_id).add(g.name).add(g.template_id).add(g.def).add(g.studio).add(g.palette)
              .add(g.published).add(g.updated_at));
    // Must follow the INSERT, because it copies the version from the games row. The history thus
    // starts with a version at revision 1, equal to the game's.
    keep_version(c, g.id, g.updated_at, "");
    return true;
  });
}

std::optional<int64_t> PgStore::locked_revision(PgConn& conn, int64_t user_id, const std::string& id) {
  // The row lock holds off any other save of this game until this one commits.
  PgResult at = conn.run("SELECT revision FROM games WHERE id = $1 AND owner_id = $2 FOR UPDATE",
                         PgParams().add(id).add(user_id));
  // A missing game and another account's game give the same answer.
  if (at.rows() == 0) return std::nullopt;
  return at.whole(0, 0);
}

SaveResult PgStore::save_game(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) {
  using O = SaveResult::Outcome;
  return write([&](PgConn& conn) -> SaveResult {
    const std::optional<int64_t> stored = locked_revision(conn, user_id, id);
    if (!stored) return {O::NotFound};
    // Decided under the row lock, so the revision cannot move between this check and the UPDATE.
    if (!lands_on(c.base_revisions, *stored)) return {O::Changed, *stored};
    // A field absent from u is bound as NULL, and COALESCE then keeps the stored column.
    conn.run("UPDATE games SET name = COALESCE($1, name), def = COALESCE($2, def), studio = COALESCE($3, studio), "
             "template = COALESCE($4, template), updated_at = $5, revision = revision + 1 WHERE id = $6",
             PgParams().add(u.name).add(u.def).add(u.studio).add(u.template_id).add(c.now).add(id));
    // Runs after the UPDATE so that the version carries the new content and revision. From stored
    // revision 7, the game and its newest version both end at 8.
    keep_version(conn, id, c.now, c.client);
    apply_history_rules(conn, user_id, id, c, "");
    return {O::Ok, *stored + 1};
  });
}

KeepResult PgStore::keep_copy(int64_t user_id, const std::string& id, const GameUpdate& u, const SaveContext& c) {
  using O = SaveResult::Outcome;
  return write([&](PgConn& conn) -> KeepResult {
    const std::optional<int64_t> stored = locked_revision(conn, user_id, id);
    if (!stored) return {O::NotFound};
    if (!lands_on(c.base_revisions, *stored)) return {O::Changed, *stored};
    // Made from the stored row as this step sees it; a NULL parameter keeps the stored column.
    PgResult copy = conn.run(
        "INSERT INTO versions(id, game_id, owner_id, revision, saved_at, size, client, name, template, def, studio) "
        "SELECT replace(gen_random_uuid()::text, '-', ''), id, owner_id, revision + 1, $5, "
        "octet_length(COALESCE($2, def)) + octet_length(COALESCE($3, studio)), $6, "
        "COALESCE($1, name), COALESCE($4, template), COALESCE($2, def), COALESCE($3, studio) "
        "FROM games WHERE id = $7 RETURNING " + std::string(kInfoCols),
        PgParams().add(u.name).add(u.def).add(u.studio).add(u.template_id).add(c.now).add(c.client).add(id));
    // Throwing leaves the transaction uncommitted, so PgTx rolls it back.
    if (copy.rows() != 1) throw std::runtime_error("keep_copy: no copy made");
    // With stored revision 7, the copy holding u's changes is version 8; the game keeps its own
    // content but moves to 9, and keep_version records that content as version 9. The caller gets
    // 9 as the current revision.
    KeepResult out{O::Ok, *stored + 2, read_info(copy, 0)};
    // The game stays as it is, one revision past the copy, so the newest version is the current one.
    conn.run("UPDATE games SET updated_at = $1, revision = revision + 2 WHERE id = $2", PgParams().add(c.now).add(id));
    keep_version(conn, id, c.now, c.client);
    // The copy sits one revision below the game, so the rule that protects the current version
    // does not cover it. Passing its id as spare stops this same save from deleting it.
    apply_history_rules(conn, user_id, id, c, out.copy.id);
    return out;
  });
}

// Reads the games row as the transaction has left it, so call it after the row has its final
// content and revision. The size counts the bytes of def and studio only, and it is what
// trim_history adds up against the quota.
void PgStore::keep_version(PgConn& c, const std::string& game_id, int64_t now, const std::string& client) {
  // Copied inside the database: a large def never passes through here twice.
  c.run("INSERT INTO versions(id, game_id, owner_id, revision, saved_at, size, client, name, template, def, studio) "
        "SELECT replace(gen_random_uuid()::text, '-', ''), id, owner_id, revision, $2, "
        "octet_length(def) + octet_length(studio), $3, name, template, def, studio FROM games WHERE id = $1",
        PgParams().add(game_id).add(now).add(client));
}

std::vector<VersionInfo> PgStore::version_list(PgConn& c, const std::string& game_id) {
  PgResult r = c.run(std::string("SELECT ") + kInfoCols + " FROM versions WHERE game_id = $1 ORDER BY revision DESC",
                     PgParams().add(game_id));
  std::vector<VersionInfo> out;
  for (int i = 0; i < r.rows(); ++i) out.push_back(read_info(r, i));
  return out;
}

void PgStore::apply_history_rules(PgConn& c, int64_t user_id, const std::string& game_id, const SaveContext& sc,
                                  const std::string& spare) {
  // Pruning goes first so that the quota is measured on what remains. Each rule is optional: an
  // empty prune or a quota of 0 or less skips it.
  if (sc.prune) forget_versions(c, game_id, sc.prune, spare);
  if (sc.account_quota > 0) trim_history(c, user_id, sc.account_quota, spare);
}

void PgStore::forget_versions(PgConn& c, const std::string& game_id, const HistoryPruning& prune,
                              const std::string& spare) {
  // prune sees the full list, newest first, and names the ids to drop. The DELETE has the last
  // word: it skips spare, the version at the game's current revision and ids belonging to another
  // game, whatever prune returns.
  for (const std::string& id : prune(version_list(c, game_id)))
    c.run("DELETE FROM versions WHERE id = $1 AND game_id = $2 AND id <> $3 "
          "AND revision <> (SELECT revision FROM games WHERE id = $2)",
          PgParams().add(id).add(game_id).add(spare));
}

void PgStore::trim_history(PgConn& c, int64_t user_id, int64_t quota, const std::string& spare) {
  // The sum spans all the account's games and includes versions that may not be deleted, so the
  // history can stay above the quota.
  PgResult total = c.run("SELECT COALESCE(SUM(size), 0) FROM versions WHERE owner_id = $1", PgParams().add(user_id));
  int64_t bytes = total.whole(0, 0);
  // A few of the oldest at a time: a save usually pushes out one or two, not the whole history.
  while (bytes > quota) {
    // Picks the oldest saves across all the account's games, leaving out each game's current
    // version and spare.
    PgResult old = c.run("SELECT v.id, v.size FROM versions v JOIN games g ON g.id = v.game_id "
                         "WHERE v.owner_id = $1 AND v.revision <> g.revision AND v.id <> $2 "
                         "ORDER BY v.saved_at, v.revision LIMIT 16",
                         PgParams().add(user_id).add(spare));
    // Nothing deletable is left; without this return the loop would never end.
    if (old.rows() == 0) return;
    // Stops as soon as the total fits. With a quota of 100, a total of 130 and old sizes 20, 15
    // and 40, it goes 130, 110, 95 and leaves the third.
    for (int i = 0; i < old.rows() && bytes > quota; ++i) {
      c.run("DELETE FROM versions WHERE id = $1", PgParams().add(old.text(i, 0)));
      bytes -= old.whole(i, 1);
    }
  }
}

std::optional<std::vector<VersionInfo>> PgStore::versions(int64_t user_id, const std::string& game_id) {
  return read([&](PgConn& c) -> std::optional<std::vector<VersionInfo>> {
    // Tells a game that is not the account's (nullopt) from one whose list is merely empty.
    PgResult owner = c.run("SELECT 1 FROM games WHERE id = $1 AND owner_id = $2", PgParams().add(game_id).add(user_id));
    if (owner.rows() == 0) return std::nullopt;
    return version_list(c, game_id);
  });
}

std::optional<Version> PgStore::version(int64_t user_id, const std::string& game_id, const std::string& version_id) {
  return read([&](PgConn& c) -> std::optional<Version> {
    PgResult r = c.run(std::string("SELECT ") + kInfoCols +
                           ", name, template, def, studio FROM versions WHERE id = $1 AND game_id = $2 AND owner_id = $3",
                       PgParams().add(version_id).add(game_id).add(user_id));
    if (r.rows() == 0) return std::nullopt;
    // kInfoCols fills columns 0 to 4, so the appended ones start at 5; lengthening that list
    // shifts these indexes.
    return Version{read_info(r, 0), r.text(0, 5), r.text(0, 6), r.text(0, 7), r.text(0, 8)};
  });
}
