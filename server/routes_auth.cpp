// Sign-in with email and password, the refresh of identity tokens, and the account's own record.
#include "server/body_reader.h"
#include "server/crypto.h"
#include "server/http_util.h"
#include "server/routes.h"

namespace {
void login(Service& s, const http::Request& req, http::Response& res) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  std::string email = normal_email(r.text("email", 254));
  std::string password = r.text("password", 1024);
  if (!r.ok()) return send_error(res, 400, r.error());
  // The wrong password and the unknown email share one 401 below, so the answer does not tell
  // which accounts exist.
  PasswordCheck c = s.check_password(email, password, s.client_of(req));
  if (c.status == 429) return send_error(res, 429, "too many failed sign-ins; wait a minute");
  if (c.status != 200) return send_error(res, 401, "wrong email or password");
  IssuedSession session = s.issue_session();
  // The store receives digests and expiry times; the tokens themselves leave only in the answer,
  // so they cannot be looked up again later.
  s.store().add_session(c.user_id, session.stored, now_ms());
  session.answer["email"] = email;
  send_json(res, 200, session.answer);
}

void refresh(Service& s, const http::Request& req, http::Response& res) {
  Json body;
  if (!read_body(req, res, body)) return;
  BodyReader r(body);
  std::string token = r.text("refreshToken", 512);
  if (!r.ok()) return send_error(res, 400, r.error());
  // The new pair is made before the old token is looked up, so that the store can exchange one for
  // the other in a single call. If the old one is refused, the new pair is dropped unsent.
  IssuedSession session = s.issue_session();
  if (!s.store().rotate_refresh(token_digest(token), now_ms(), session.stored))
    return send_error(res, 401, "the refresh token is unknown or expired; sign in again");
  send_json(res, 200, session.answer);
}
void me(Service& s, http::Response& res, int64_t user) {
  auto u = s.store().user(user);
  // The bearer wrapper has already found the user, but the account is read again here and may be
  // gone by then.
  if (!u) return send_error(res, 401, "sign in first");
  send_json(res, 200, {{"email", u->email}, {"coins", u->coins}, {"adultOk", u->adult_ok}});
}
}  // namespace

void add_auth_routes(http::Router& svr, Service& s) {
  // Login and refresh go without s.bearer, because they are how a caller without a valid identity
  // token gets one.
  svr.Post("/api/editor/auth/login", [&s](const auto& req, auto& res) { login(s, req, res); });
  svr.Post("/api/editor/auth/refresh", [&s](const auto& req, auto& res) { refresh(s, req, res); });
  svr.Get("/api/me", s.bearer([&s](const http::Request&, http::Response& res, int64_t u) { me(s, res, u); }));
}
