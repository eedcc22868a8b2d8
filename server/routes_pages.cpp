// Web pages of the site: the device-link approval and the play-test page.
#include "server/crypto.h"
#include "server/editor_payload.h"
#include "server/http_util.h"
#include "server/link_page.h"
#include "server/play_page.h"
#include "server/routes.h"

#include <cctype>

namespace {
// A typed code without its dash, blanks and case; "" when it cannot be one of ours.
std::string code_of(const std::string& typed) {
  // Undoes what shown_code adds, so "abcd-efgh" becomes "ABCDEFGH". The length is tested after the
  // cleaning, so blanks and dashes do not count towards the eight.
  std::string code;
  for (unsigned char c : typed) {
    if (c == '-' || std::isspace(c)) continue;
    code += char(std::toupper(c));
  }
  bool ours = code.size() == 8 && code.find_first_not_of(user_code_alphabet()) == std::string::npos;
  return ours ? code : std::string();
}

// An overlong value becomes empty and is not cut, so a password is never checked in a shortened
// form.
std::string field(const http::Request& req, const char* key, size_t max) {
  std::string v = req.get_param_value(key);
  return v.size() > max ? std::string() : v;
}

// A code in the link only fills in the form; nothing is approved until the form is posted with an
// email and password.
void link_form(const http::Request& req, http::Response& res) {
  send_html(res, 200, link_form_page(field(req, "code", 16), "", ""), link_page_csp());
}

void link_approve(Service& s, const http::Request& req, http::Response& res) {
  const std::string typed = field(req, "code", 16), email = normal_email(field(req, "email", 254));
  // Shows the form again with the typed code and email filled in; the password is not passed along
  // and has to be typed anew.
  auto again = [&](int status, const std::string& msg) {
    send_html(res, status, link_form_page(typed, email, msg), link_page_csp());
  };
  // Checked before the code is looked at, so only someone with a working account learns whether a
  // code exists. Failures count against the same limits as those of the app's login.
  PasswordCheck c = s.check_password(email, field(req, "password", 1024), s.client_of(req));
  if (c.status == 429) return again(429, "Too many failed sign-ins. Wait a minute and try again.");
  if (c.status != 200) return again(401, "Wrong email or password.");
  const std::string code = code_of(typed);
  // Pending is the success case: the code was still waiting, and this call approved it. One
  // already approved or claimed falls to the default.
  switch (code.empty() ? DeviceState::Unknown : s.store().approve_device(code, c.user_id, now_ms())) {
    case DeviceState::Pending: return send_html(res, 200, link_done_page(), link_page_csp());
    case DeviceState::Expired: return again(410, "That code has expired. Ask the Game Launcher for a fresh one.");
    case DeviceState::Unknown: return again(404, "That code is not known. Check it in the Game Launcher.");
    default: return again(409, "That code has been approved already.");
  }
}

void play(Service& s, const http::Request& req, http::Response& res) {
  const std::string id = req.matches[1];
  // Owner 0 makes served_game read the public game, as no account stands behind this page.
  const auto g = is_id(id) ? s.served_game(0, id) : nullptr;
  if (!g) return send_error(res, 404, "no such game");
  const auto parts = s.play_page_of(*g, req.has_param("preview"));
  // The page is kept in two halves around the place of the nonce. The same fresh value goes there
  // and into the policy header, which must match for the browser to run the script.
  const std::string nonce = random_token();
  send_html(res, 200, parts->before + nonce + parts->after, play_page_csp(nonce));
}
}  // namespace

void add_page_routes(http::Router& svr, Service& s) {
  svr.Get("/link", [](const http::Request& req, http::Response& res) { link_form(req, res); });
  svr.Post("/link", [&s](const http::Request& req, http::Response& res) { link_approve(s, req, res); });
  // Browsers ask every page's site for an icon; an empty answer keeps their consoles free of errors.
  svr.Get("/favicon.ico", [](const http::Request&, http::Response& res) { res.status = 204; });
  svr.Get(R"(/play/([^/]+))", [&s](const http::Request& req, http::Response& res) { play(s, req, res); });
}
