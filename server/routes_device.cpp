// Device link: a code shown in the app, approved on the /link page, claimed by the app.
#include "server/body_reader.h"
#include "server/crypto.h"
#include "server/http_util.h"
#include "server/link_rules.h"
#include "server/routes.h"

#include <algorithm>

namespace {
// An eight-character code such as "ABCDEFGH" is shown as "ABCD-EFGH". The code needs at least four
// characters, or substr throws.
std::string shown_code(const std::string& code) { return code.substr(0, 4) + "-" + code.substr(4); }

// How long until a waiting code runs out, as the refusal says it.
std::string wait_text(int64_t ms) {
  // Rounds up so that nobody is told to return too early: 1200 ms gives 2 seconds, and 121 seconds
  // gives 3 minutes. Zero or less becomes 1 second.
  const int64_t s = std::max<int64_t>(1, (ms + 999) / 1000);
  if (s < 120) return std::to_string(s) + (s == 1 ? " second" : " seconds");
  return std::to_string((s + 59) / 60) + " minutes";
}

void start(Service& s, const http::Request& req, http::Response& res) {
  Json body;
  if (!read_body(req, res, body)) return;
  // The app gets this secret and the store its digest. claim asks for the secret and not the user
  // code, so seeing the code on a screen is not enough to collect the session.
  const std::string secret = random_token();
  NewDevice d{token_digest(secret), "", s.client_of(req), now_ms(), 0};
  d.expires = d.now + s.config().device_ttl_s * 1000;
  // A code the store does not take is replaced by a fresh one, up to four tries with the same
  // secret and times. A full store ends the loop at once, since another code would not help.
  for (int attempt = 0; attempt < 4; ++attempt) {
    d.code = random_user_code();
    DeviceStart started = s.store().add_device(d, link_code_refusal);
    if (started.full) {
      const int64_t wait = started.next_free - d.now;
      res.set_header("Retry-After", std::to_string(std::max<int64_t>(1, (wait + 999) / 1000)));
      return send_error(res, 429, "too many link codes are waiting; try again in " + wait_text(wait));
    }
    if (!started.added) continue;
    return send_json(res, 200, {{"userCode", shown_code(d.code)}, {"deviceSecret", secret},
                                {"linkUrl", s.config().site + "/link?code=" + shown_code(d.code)},
                                {"expiresIn", s.config().device_ttl_s}});
  }
  send_error(res, 503, "no free link code was found; try again");
}

void claim(Service& s, const http::Request& req, http::Response& res) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  std::string secret = r.text("deviceSecret", 512);
  if (!r.ok()) return send_error(res, 400, r.error());
  // Made before the state is known, because claim_device takes the stored half in the same call.
  // In every state but Approved it is dropped unsent.
  IssuedSession session = s.issue_session();
  DeviceClaim c = s.store().claim_device(token_digest(secret), now_ms(), session.stored);
  switch (c.state) {
    case DeviceState::Unknown: return send_error(res, 404, "unknown link code");
    case DeviceState::Expired: return send_error(res, 410, "the link code has expired");
    case DeviceState::Claimed: return send_error(res, 410, "the link code has been used");
    // Waiting is an ordinary 200, so the app can tell it from a failure and ask again; the final
    // answer has "pending" set to false.
    case DeviceState::Pending: return send_json(res, 200, {{"pending", true}});
    case DeviceState::Approved: break;
  }
  auto user = s.store().user(c.user_id);
  session.answer["pending"] = false;
  session.answer["email"] = user ? user->email : std::string();
  send_json(res, 200, session.answer);
}
}  // namespace

void add_device_routes(http::Router& svr, Service& s) {
  svr.Post("/api/editor/device", [&s](const auto& req, auto& res) { start(s, req, res); });
  svr.Post("/api/editor/device/claim", [&s](const auto& req, auto& res) { claim(s, req, res); });
}
