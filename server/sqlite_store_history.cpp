// The kept versions of games in the SQLite store.
#include "server/sqlite_store.h"

namespace {
// read_info() relies on this order, and version() appends its own columns after these five, from
// index 5 on.
const char* kInfoCols = "id, revision, saved_at, size, client";

VersionInfo read_info(const Stmt& s) { return {s.text(0), s.whole(1), s.whole(2), s.whole(3), s.text(4)}; }
}  // namespace

void SqliteStore::keep_version(const std::string& game_id, int64_t now, const std::string& client) {
  // Copied inside the database: a large def never passes through here twice.
  Stmt s(db_,
         "INSERT INTO versions(id, game_id, owner_id, revision, saved_at, size, client, name, template, def, studio) "
         "SELECT lower(hex(randomblob(16))), id, owner_id, revision, ?2, "
         "length(CAST(def AS BLOB)) + length(CAST(studio AS BLOB)), ?3, name, template, def, studio "
         "FROM games WHERE id = ?1");
  // Takes the game as this transaction has left it, so callers change the row first. An unknown
  // game_id selects nothing and adds no version.
  s.bind(1, game_id).bind(2, now).bind(3, client).run();
}

std::vector<VersionInfo> SqliteStore::version_list(Db& db, const std::string& game_id) {
  Stmt s(db, std::string("SELECT ") + kInfoCols + " FROM versions WHERE game_id = ?1 ORDER BY revision DESC");
  s.bind(1, game_id);
  std::vector<VersionInfo> out;
  while (s.step()) out.push_back(read_info(s));
  return out;
}

void SqliteStore::apply_history_rules(int64_t user_id, const std::string& game_id, const SaveContext& c,
                                      const std::string& spare) {
  // Pruning goes first, so the quota is measured on what it leaves. A quota of 0 or less sets no
  // limit.
  if (c.prune) forget_versions(game_id, c.prune, spare);
  if (c.account_quota > 0) trim_history(user_id, c.account_quota, spare);
}

void SqliteStore::forget_versions(const std::string& game_id, const HistoryPruning& prune, const std::string& spare) {
  // Listed through the writer, since a read connection would not yet see the version this
  // transaction has just added.
  const std::vector<VersionInfo> all = version_list(db_, game_id);
  // The ids from prune are only proposals: the DELETE passes over the spared version, the game's
  // current one and any id from another game.
  for (const std::string& id : prune(all)) {
    Stmt d(db_,
           "DELETE FROM versions WHERE id = ?1 AND game_id = ?2 AND id <> ?3 "
           "AND revision <> (SELECT revision FROM games WHERE id = ?2)");
    d.bind(1, id).bind(2, game_id).bind(3, spare).run();
  }
}

// Counts the whole account, so saving one game can push out old versions of another. With quota
// 100 and sizes 60, 50 and 30 from oldest to current, the total of 140 drops to 80 after the first
// deletion and the rest stay.
void SqliteStore::trim_history(int64_t user_id, int64_t quota, const std::string& spare) {
  Stmt total(db_, "SELECT COALESCE(SUM(size), 0) FROM versions WHERE owner_id = ?1");
  int64_t bytes = total.bind(1, user_id).step() ? total.whole(0) : 0;
  // A few of the oldest at a time: a save usually pushes out one or two, not the whole history.
  while (bytes > quota) {
    std::vector<std::pair<std::string, int64_t>> oldest;
    {
      // Closed at the end of this block, so the rows are collected before any is deleted.
      Stmt old(db_,
               "SELECT v.id, v.size FROM versions v JOIN games g ON g.id = v.game_id "
               "WHERE v.owner_id = ?1 AND v.revision <> g.revision AND v.id <> ?2 "
               "ORDER BY v.saved_at, v.revision LIMIT 16");
      old.bind(1, user_id).bind(2, spare);
      while (old.step()) oldest.emplace_back(old.text(0), old.whole(1));
    }
    // Only current and spared versions are left. They may exceed the quota together, and without
    // this return the loop would never end.
    if (oldest.empty()) return;
    for (const auto& [id, size] : oldest) {
      if (bytes <= quota) break;
      Stmt d(db_, "DELETE FROM versions WHERE id = ?1");
      d.bind(1, id).run();
      bytes -= size;
    }
  }
}

std::optional<std::vector<VersionInfo>> SqliteStore::versions(int64_t user_id, const std::string& game_id) {
  auto r = readers_.lease();
  // Tells a game that is not the account's, which gives nullopt, from one with an empty list.
  Stmt owner(*r, "SELECT 1 FROM games WHERE id = ?1 AND owner_id = ?2");
  if (!owner.bind(1, game_id).bind(2, user_id).step()) return std::nullopt;
  return version_list(*r, game_id);
}

std::optional<Version> SqliteStore::version(int64_t user_id, const std::string& game_id,
                                            const std::string& version_id) {
  auto r = readers_.lease();
  Stmt s(*r, std::string("SELECT ") + kInfoCols +
                 ", name, template, def, studio FROM versions WHERE id = ?1 AND game_id = ?2 AND owner_id = ?3");
  if (!s.bind(1, version_id).bind(2, game_id).bind(3, user_id).step()) return std::nullopt;
  return Version{read_info(s), s.text(5), s.text(6), s.text(7), s.text(8)};
}
