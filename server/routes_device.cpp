// Device link: a code shown in the app, approved on the /link page, claimed by the app.
#include "server/body_reader.h"
#include "server/crypto.h"
#include "server/http_util.h"
#include "server/routes.h"

namespace {
std::string shown_code(const std::string& code) { return code.substr(0, 4) + "-" + code.substr(4); }

void start(Service& s, const httplib::Request& req, httplib::Response& res) {
  Json body;
  if (!read_body(req, res, body)) return;
  const std::string secret = random_token();
  const int64_t now = now_ms(), expires = now + s.config().device_ttl_s * 1000;
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string code = random_user_code();
    if (!s.store().add_device(token_digest(secret), code, now, expires)) continue;
    return send_json(res, 200, {{"userCode", shown_code(code)}, {"deviceSecret", secret},
                                {"linkUrl", s.config().site + "/link?code=" + shown_code(code)},
                                {"expiresIn", s.config().device_ttl_s}});
  }
  send_error(res, 429, "too many link codes are waiting; try again in a minute");
}

void claim(Service& s, const httplib::Request& req, httplib::Response& res) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  std::string secret = r.text("deviceSecret", 512);
  if (!r.ok()) return send_error(res, 400, r.error());
  IssuedSession session = s.issue_session();
  DeviceClaim c = s.store().claim_device(token_digest(secret), now_ms(), session.stored);
  switch (c.state) {
    case DeviceState::Unknown: return send_error(res, 404, "unknown link code");
    case DeviceState::Expired: return send_error(res, 410, "the link code has expired");
    case DeviceState::Claimed: return send_error(res, 410, "the link code has been used");
    case DeviceState::Pending: return send_json(res, 200, {{"pending", true}});
    case DeviceState::Approved: break;
  }
  auto user = s.store().user(c.user_id);
  session.answer["pending"] = false;
  session.answer["email"] = user ? user->email : std::string();
  send_json(res, 200, session.answer);
}
}  // namespace

void add_device_routes(httplib::Server& svr, Service& s) {
  svr.Post("/api/editor/device", [&s](const auto& req, auto& res) { start(s, req, res); });
  svr.Post("/api/editor/device/claim", [&s](const auto& req, auto& res) { claim(s, req, res); });
}
