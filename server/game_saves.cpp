#include "server/game_saves.h"

#include "server/history_rules.h"
#include "server/http_util.h"
#include "server/revisions.h"

namespace {
std::vector<std::string> header_lines(const http::Request& req, const char* name) {
  std::vector<std::string> out;
  for (auto [it, end] = req.headers.equal_range(name); it != end; ++it) out.push_back(it->second);
  return out;
}
}  // namespace

void save_and_answer(Service& s, const http::Request& req, http::Response& res, int64_t user,
                     const std::string& game_id, const GameUpdate& u, bool keep_all) {
  const IfMatch m = parse_if_match(header_lines(req, "If-Match"));
  if (m.kind == IfMatch::Kind::Malformed)
    return send_error(res, 400, "If-Match must be \"*\" or the quoted revision the game was opened at");
  SaveContext c;
  c.base_revisions = m.revisions;
  c.now = now_ms();
  c.client = client_label(req.get_header_value("User-Agent"));
  if (!keep_all) {
    c.prune = [now = c.now](const std::vector<VersionInfo>& all) { return versions_to_drop(all, now); };
    c.account_quota = s.config().history_quota_bytes;
  }
  const SaveResult r = s.store().save_game(user, game_id, u, c);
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
