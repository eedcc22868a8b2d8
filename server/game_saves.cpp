#include "server/game_saves.h"

#include "server/body_reader.h"
#include "server/history_rules.h"
#include "server/http_util.h"
#include "server/revisions.h"

#include <algorithm>

namespace {
std::vector<std::string> header_lines(const http::Request& req, const char* name) {
  std::vector<std::string> out;
  for (auto [it, end] = req.headers.equal_range(name); it != end; ++it) out.push_back(it->second);
  return out;
}

// A save under the history's rules, unless it keeps all (a restore forgets no version).
SaveContext context_of(Service& s, const http::Request& req, std::vector<int64_t> bases, bool keep_all) {
  SaveContext c;
  c.base_revisions = std::move(bases);
  c.now = now_ms();
  c.client = client_label(req.get_header_value("User-Agent"));
  if (!keep_all) {
    c.prune = [now = c.now](const std::vector<VersionInfo>& all) { return versions_to_drop(all, now); };
    c.account_quota = s.config().history_quota_bytes;
  }
  return c;
}

// The stored game still holds exactly what one of the bases held: the saves since only put the
// same texts back (a copy kept in the history, a version restored as it was), so a save on that
// base overwrites nothing its client has not seen.
bool holds_a_base(Service& s, int64_t user, const std::string& game, const std::vector<int64_t>& bases) {
  if (bases.empty()) return false;
  const auto g = s.store().game(user, game);
  const auto all = s.store().versions(user, game);
  if (!g || !all) return false;
  for (const VersionInfo& v : *all) {
    if (std::find(bases.begin(), bases.end(), v.revision) == bases.end()) continue;
    const auto held = s.store().version(user, game, v.id);
    if (held && held->def == g->def && held->studio == g->studio && held->name == g->name &&
        held->template_id == g->template_id)
      return true;
  }
  return false;
}

Json info_of(const VersionInfo& v) {
  return {{"id", v.id}, {"revision", v.revision}, {"savedAt", v.saved_at}, {"size", v.size}, {"client", v.client}};
}
}  // namespace

std::optional<GameUpdate> read_save_body(const Json& body, std::string& error) {
  BodyReader r(body);
  GameUpdate u;
  u.name = r.optional_text("name", 200);
  u.template_id = r.optional_text("template", 64);
  if (const Json* def = r.optional_object("def")) u.def = jr::dump(*def);
  if (const Json* studio = r.optional_object("studio")) u.studio = jr::dump(*studio);
  if (!r.ok()) error = r.error();
  return r.ok() ? std::optional(u) : std::nullopt;
}

void save_and_answer(Service& s, const http::Request& req, http::Response& res, int64_t user,
                     const std::string& game_id, const GameUpdate& u, bool keep_all) {
  const IfMatch m = parse_if_match(header_lines(req, "If-Match"));
  if (m.kind == IfMatch::Kind::Malformed)
    return send_error(res, 400, "If-Match must be \"*\" or the quoted revision the game was opened at");
  SaveContext c = context_of(s, req, m.revisions, keep_all);
  SaveResult r = s.store().save_game(user, game_id, u, c);
  if (r.outcome == SaveResult::Outcome::Changed && holds_a_base(s, user, game_id, m.revisions)) {
    c.base_revisions = {r.revision};  // lands only if nothing else came in between
    r = s.store().save_game(user, game_id, u, c);
  }
  switch (r.outcome) {
    case SaveResult::Outcome::NotFound: return send_error(res, 404, "no such game");
    case SaveResult::Outcome::Changed:
      res.set_header("ETag", etag_of(r.revision));
      return send_json(res, 409, {{"error", "This game was changed elsewhere since you opened it."},
                                  {"revision", r.revision}});
    case SaveResult::Outcome::Ok: break;
  }
  res.set_header("ETag", etag_of(r.revision));
  send_json(res, 200, {{"ok", true}, {"updatedAt", c.now}, {"revision", r.revision}});
}

void keep_and_answer(Service& s, const http::Request& req, http::Response& res, int64_t user,
                     const std::string& game_id, const GameUpdate& u) {
  // Any base: the store keeps the copy over the game as it finds it, and a save that lands first
  // stays current just as one that lands after.
  const KeepResult kept = s.store().keep_copy(user, game_id, u, context_of(s, req, {}, false));
  switch (kept.outcome) {
    case SaveResult::Outcome::NotFound: return send_error(res, 404, "no such game");
    case SaveResult::Outcome::Changed: return send_error(res, 409, "This game was changed elsewhere since you opened it.");
    case SaveResult::Outcome::Ok: break;
  }
  res.set_header("ETag", etag_of(kept.revision));
  send_json(res, 200, {{"ok", true}, {"version", info_of(kept.copy)}, {"revision", kept.revision}});
}
