// The account's games: the list, the editor payload and saving.
#include "server/editor_payload.h"
#include "server/game_saves.h"
#include "server/http_util.h"
#include "server/revisions.h"
#include "server/routes.h"

namespace {
void list(Service& s, http::Response& res, int64_t user) {
  // Starts as an array so that an account without games gets [] and not null.
  Json games = Json::array();
  for (const GameSummary& g : s.store().games(user))
    games.push_back({{"id", g.id}, {"name", g.name}, {"published", g.published}, {"updatedAt", g.updated_at}});
  send_json(res, 200, {{"projects", games}});
}

void open(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string id = req.matches[1];
  // A malformed id never reaches the store and ends in the same 404 as a game that is not found.
  auto g = is_id(id) ? s.served_game(user, id) : nullptr;
  if (!g) return send_error(res, 404, "no such game");
  // The tag and the payload come from the same served game, so a revision sent back later names
  // the very texts the editor was given.
  res.set_header("ETag", etag_of(g->game.revision));
  // The owned assets are read for this user on each request and are not part of the served game,
  // which may come from a cache.
  send_json_text(res, 200, editor_payload_text(*g, s.store().owned_assets(user)));
}

void save(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string id = req.matches[1];
  if (!is_id(id)) return send_error(res, 404, "no such game");
  Json body;
  // A save carries the whole game: its tree may cost what any document of its size costs.
  if (!read_body(req, res, body, jr::tree_budget(req.body.size()))) return;
  // read_save_body gives no value when it refuses the body and leaves the reason in error, which
  // is sent on as it is.
  std::string error;
  auto update = read_save_body(body, error);
  if (!update) return send_error(res, 400, error);
  save_and_answer(s, req, res, user, id, *update);
}
}  // namespace

void add_game_routes(http::Router& svr, Service& s) {
  svr.Get("/api/projects", s.bearer([&s](const auto&, auto& res, int64_t u) { list(s, res, u); }));
  svr.Get(R"(/api/editor/([^/]+))", s.bearer([&s](const auto& req, auto& res, int64_t u) { open(s, req, res, u); }));
  svr.Put(R"(/api/projects/([^/]+))", s.bearer([&s](const auto& req, auto& res, int64_t u) { save(s, req, res, u); }));
}
