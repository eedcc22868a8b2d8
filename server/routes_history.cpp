// The version history of a game: the kept versions, one version's texts, restoring one, and
// keeping a copy that does not become current.
#include "server/editor_payload.h"
#include "server/game_saves.h"
#include "server/http_util.h"
#include "server/routes.h"

namespace {
Json info_json(const VersionInfo& v) {
  return {{"id", v.id}, {"revision", v.revision}, {"savedAt", v.saved_at}, {"size", v.size}, {"client", v.client}};
}

void list(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string game = req.matches[1];
  auto all = is_id(game) ? s.store().versions(user, game) : std::nullopt;
  if (!all) return send_error(res, 404, "no such game");
  Json out = Json::array();
  for (const VersionInfo& v : *all) out.push_back(info_json(v));
  send_json(res, 200, {{"versions", out}});
}

std::optional<Version> find(Service& s, const http::Request& req, int64_t user) {
  const std::string game = req.matches[1], id = req.matches[2];
  return is_id(game) && is_id(id) ? s.store().version(user, game, id) : std::nullopt;
}

// The texts as saved, passed on without a parse like the editor payload's.
void show(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  auto v = find(s, req, user);
  if (!v) return send_error(res, 404, "no such version");
  std::string head = jr::dump(info_json(v->info));
  head.pop_back();
  head += ",\"name\":" + jr::dump(Json(v->name)) + ",\"template\":" + jr::dump(Json(v->template_id));
  send_json_text(res, 200, head + ",\"def\":" + object_text(v->def) + ",\"studio\":" + object_text(v->studio) + "}");
}

// A copy the creator chose not to use (a conflict or a recovery decided the other way).
void keep(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string game = req.matches[1];
  if (!is_id(game)) return send_error(res, 404, "no such game");
  Json body;
  if (!read_body(req, res, body)) return;
  std::string error;
  auto copy = read_save_body(body, error);
  if (!copy) return send_error(res, 400, error);
  keep_and_answer(s, req, res, user, game, *copy);
}

void restore(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  auto v = find(s, req, user);
  if (!v) return send_error(res, 404, "no such version");
  save_and_answer(s, req, res, user, req.matches[1], {v->name, v->def, v->studio, v->template_id}, true);
}
}  // namespace

void add_history_routes(http::Router& svr, Service& s) {
  using Req = http::Request;
  using Res = http::Response;
  svr.Get(R"(/api/projects/([^/]+)/versions)", s.bearer([&s](const Req& q, Res& r, int64_t u) { list(s, q, r, u); }));
  svr.Post(R"(/api/projects/([^/]+)/versions)", s.bearer([&s](const Req& q, Res& r, int64_t u) { keep(s, q, r, u); }));
  svr.Get(R"(/api/projects/([^/]+)/versions/([^/]+))",
          s.bearer([&s](const Req& q, Res& r, int64_t u) { show(s, q, r, u); }));
  svr.Post(R"(/api/projects/([^/]+)/versions/([^/]+)/restore)",
           s.bearer([&s](const Req& q, Res& r, int64_t u) { restore(s, q, r, u); }));
}
