/*
 * Sets up the router with its limits, screening, error answers and routes, and holds the steps the
 * handlers share. A bearer route turns the token into a user id before its handler runs. Both
 * sign-in paths go through check_password, which counts attempts by email and by the key client_of
 * gives; issue_session then makes tokens where they are needed. Game reads go through served_game,
 * which asks the store for the current revision before it uses its cache, and play_page_of builds
 * pages from the result.
 */
#include "server/service.h"

#include "server/client_address.h"
#include "server/crypto.h"
#include "server/house_kit.h"
#include "server/http/address_key.h"
#include "server/http_util.h"
#include "server/login_rules.h"
#include "server/request_rules.h"
#include "server/routes.h"

#include <algorithm>
#include <cctype>

namespace {
const char* status_text(int status) {
  switch (status) {
    case 400: return "bad request";
    case 401: return "sign in first";
    case 403: return "not allowed";
    case 404: return "not found";
    case 405: return "method not allowed";
    // The limit is written out here, so this text has to change together with kMaxBody.
    case 413: return "the body is larger than 8 MiB";
    case 503: return "the service cannot store data now; try again later";
    case 507: return "the service's storage is full; nothing was saved";
    default: return status >= 500 ? "the service failed; try again" : "request refused";
  }
}

void install_error_answers(http::Router& svr) {
  svr.set_error_answer([](http::Response& res, const std::string& why) {
    // Needs res.status to be set already; a reason that comes with the failure wins over the
    // standard text.
    send_error(res, res.status, why.empty() ? status_text(res.status) : why);
  });
  svr.set_failure_answer([](http::Response& res, std::exception_ptr ep) {
    try {
      // Rethrown so that the failure can be sorted by type. A full store gives 507 without
      // Retry-After, since waiting a second frees no space; other store trouble and a lack of
      // memory give 503 with it. The last branch sends a fixed text, so no inner message reaches
      // the client.
      std::rethrow_exception(ep);
    } catch (const StoreUnavailable& e) {
      const int status = e.why == StoreUnavailable::Why::Full ? 507 : 503;
      if (status == 503) res.set_header("Retry-After", "1");
      send_error(res, status, status_text(status));
    } catch (const std::bad_alloc&) {
      res.set_header("Retry-After", "1");
      send_error(res, 503, "the service is short of memory; try again");
    } catch (...) {
      send_error(res, 500, status_text(500));
    }
  });
}
}  // namespace

// " Me@Host " becomes "me@host", while "me@", "@host" and "m e@host" become "". Callers pass the
// empty result on, and check_password treats it as an account that does not exist.
std::string normal_email(const std::string& email) {
  std::string e = trim(email);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  bool plain = std::none_of(e.begin(), e.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  auto at = e.find('@');
  if (!plain || e.size() > 254 || at == 0 || at == std::string::npos || at + 1 == e.size()) return {};
  return e;
}

// The handlers keep a reference to this Service, so it must outlive the router.
void Service::install(http::Router& svr) {
  svr.set_payload_max_length(kMaxBody);
  svr.set_screen([origins = own_origins(cfg_.site, cfg_.port)](const auto& req, auto& res) {
    return screen_request(origins, req, res);
  });
  install_error_answers(svr);
  add_auth_routes(svr, *this);
  add_device_routes(svr, *this);
  add_game_routes(svr, *this);
  add_history_routes(svr, *this);
  add_asset_routes(svr, *this);
  add_shop_routes(svr, *this);
  add_page_routes(svr, *this);
}

http::Handler Service::bearer(BearerHandler h) {
  return [this, h = std::move(h)](const http::Request& req, http::Response& res) {
    std::string token = bearer_token(req);
    // The store knows tokens by their digest, so the token is digested before the look-up. An
    // empty token skips the store and gets the same 401.
    auto user = token.empty() ? std::nullopt : store_.user_of_id_token(token_digest(token), now_ms());
    if (!user) return send_error(res, 401, "sign in first: the identity token is missing, unknown or expired");
    h(req, res, *user);
  };
}

PasswordCheck Service::check_password(const std::string& email, const std::string& password,
                                      const std::string& address) {
  const int64_t now = now_ms();
  // The attempt is taken before the password is verified, so guesses sent in parallel count
  // against the limit while they are still being checked. Only a success gives it back; an empty
  // email uses one up too.
  const auto attempt = store_.take_attempt(email, address, now - kSignInWindowMs, now, admit_sign_in);
  if (!attempt) return {429, 0};
  auto cred = email.empty() ? std::nullopt : store_.credentials(email);
  if (cred && verify_password(cred->pw_hash, password)) {
    store_.give_back_attempt(*attempt);
    return {200, cred->id};
  }
  // Without an account there is no hash to verify, and a quicker answer would reveal that.
  if (!cred) burn_password_check(password);
  return {401, 0};
}

std::shared_ptr<const ServedGame> Service::served_game(int64_t owner, const std::string& id) {
  // Asked with the owner on every call, even when the game is cached. The cache is keyed by id
  // alone, so without this step a kept game would go to anyone who knows its id.
  const auto revision = store_.game_revision(owner, id);
  if (!revision) return nullptr;
  if (auto kept = games_.find(id, *revision)) return kept;
  auto g = owner ? store_.game(owner, id) : store_.public_game(id);
  if (!g) return nullptr;  // gone since
  auto served = std::make_shared<const ServedGame>(serve(std::move(*g)));
  // A save between the two reads can make this game newer than the revision asked for above, so
  // keep is given the game and not that number.
  games_.keep(served);
  return served;
}

std::shared_ptr<const PlayPageParts> Service::play_page_of(const ServedGame& g, bool preview) {
  // The preview and the plain page differ at the same revision, so each needs a key of its own.
  const std::string key = g.game.id + (preview ? "?preview" : "");
  return play_pages_.find_or_make(
      key, g.game.revision,
      [&] {
        // A game without a palette of its own is played with the house palette of its view, as
        // the editor is served it.
        const Json palette = g.own_palette ? parse_stored(g.palette) : house_palette(g.game.template_id);
        return play_page_parts(g.game.name, parse_stored(g.def), palette, preview);
      },
      [](const PlayPageParts& p) { return p.before.size() + p.after.size() + 256; });
}

std::string Service::client_of(const http::Request& req) const {
  std::string forwarded;
  // The header may come on several lines; they are joined into one list, so "a" and "b,c" give
  // "a,b,c".
  for (auto [it, end] = req.headers.equal_range("X-Forwarded-For"); it != end; ++it)
    forwarded += (forwarded.empty() ? "" : ",") + it->second;
  // Trust is decided on the peer's own address; the limits count the client's key, as the
  // connection caps do.
  return http::address_key(client_address(req.remote_addr, forwarded, cfg_.trusted_proxies));
}

// Stores nothing itself: the caller must hand the stored half to the store, or the tokens in the
// answer will not be recognised. Lifetimes are in seconds and expiry times in milliseconds, so
// 3600 adds 3600000 to now.
IssuedSession Service::issue_session() const {
  const std::string id = random_token(), refresh = random_token();
  const int64_t now = now_ms();
  IssuedSession s;
  s.stored = {token_digest(id), token_digest(refresh), now + cfg_.token_ttl_s * 1000,
              now + cfg_.refresh_ttl_s * 1000};
  s.answer = {{"idToken", id}, {"refreshToken", refresh}, {"expiresIn", cfg_.token_ttl_s}};
  return s;
}
