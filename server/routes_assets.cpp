// Sprite generation for coins, and the tokenless asset images.
#include "common/text.h"
#include "server/body_reader.h"
#include "server/crypto.h"
#include "server/editor_payload.h"
#include "server/http_util.h"
#include "server/routes.h"
#include "server/sprite.h"

namespace {
constexpr int64_t kGenPrice = 40;

// The sprite's display name, as the app names it: the prompt's first 32 characters in title case.
std::string sprite_name(const std::string& prompt) {
  std::string name = title_case(first_chars(QString::fromStdString(prompt), 32)).toStdString();
  return name.empty() ? "Sprite" : name;
}

// Everything that can be judged from the request is checked first, so a malformed one never
// reaches the store. The frames are made before the charge and handed over with the price in a
// single call.
void generate(Service& s, const http::Request& req, http::Response& res, int64_t user) {
  const std::string project = req.matches[1];
  if (!is_id(project)) return send_error(res, 404, "no such game");
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  std::string kind = r.text("kind", 32);
  std::string prompt = trim(r.text("prompt", 500));
  // One check after both reads covers them; kind and prompt are judged only once it has passed.
  if (!r.ok()) return send_error(res, 400, r.error());
  if (kind != "generate") return send_error(res, 400, "\"kind\" must be \"generate\"");
  if (prompt.empty()) return send_error(res, 400, "\"prompt\" is empty");
  // The id is chosen here and not by the store, so the answer can build the sprite name and marker
  // from it without reading the asset back.
  Asset a{random_id(), sprite_name(prompt), prompt, sprite_frames(prompt)};
  Charge c = s.store().generate(user, project, kGenPrice, a);
  if (c.outcome == Outcome::NotFound) return send_error(res, 404, "no such game");
  if (c.outcome == Outcome::Short)
    return send_json(res, 402, {{"error", "not enough Brassbits"}, {"price", kGenPrice}});
  send_json(res, 200, {{"sprite", "img:" + a.id}, {"marker", asset_marker(a.id)}, {"assetId", a.id},
                       {"name", a.name}, {"price", kGenPrice}});
}

void image(Service& s, const http::Request& req, http::Response& res) {
  const std::string id = req.matches[1];
  // The route's pattern admits one digit from 0 to 3, so stoi cannot throw and the frame number is
  // in range.
  const int frame = std::stoi(req.matches[2]);
  auto png = is_id(id) ? s.store().asset_frame(id, frame) : std::nullopt;
  if (!png) return send_error(res, 404, "no such image");
  // Any cache may keep the image for a day (86400 seconds), so a picture changed under the same id
  // would show up late.
  res.set_header("Cache-Control", "public, max-age=86400");
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_content(*png, "image/png");
}
}  // namespace

void add_asset_routes(http::Router& svr, Service& s) {
  svr.Post(R"(/api/projects/([^/]+)/assets)",
           s.bearer([&s](const http::Request& req, http::Response& res, int64_t u) { generate(s, req, res, u); }));
  // Not wrapped in s.bearer: an image tag in a page cannot send an Authorization header.
  svr.Get(R"(/api/asset/([^/]+)/([0-3]))",
          [&s](const http::Request& req, http::Response& res) { image(s, req, res); });
}
