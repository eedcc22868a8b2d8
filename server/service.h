#pragma once
// The service's shared state and the pieces every route area uses: bearer checks,
// password checks with the attempt limits, and new sessions. What it keeps in memory cannot go stale
// when another instance writes: every limit is counted in the store, and a game kept ready to
// answer is used only while the store still holds its revision.
#include "common/json_read.h"
#include "server/game_cache.h"
#include "server/play_page.h"
#include "server/store.h"

#include "server/http/router.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ServiceConfig {
  std::string site;             // base address named in links, no trailing slash
  int64_t token_ttl_s = 3600;   // identity tokens
  int64_t device_ttl_s = 600;   // link codes
  int64_t refresh_ttl_s = 60LL * 86400;
  int port = 0;                 // where it listens, for the origins of its own pages
  int64_t history_quota_bytes = 256LL << 20;  // kept versions per account
  size_t game_cache_bytes = 64u << 20;        // games kept ready to answer, and as many of play pages
  std::vector<std::string> trusted_proxies;   // peers whose X-Forwarded-For names the client
};

/// A fresh sign-in: digests to store and the answer fields with the tokens in clear.
struct IssuedSession {
  Session stored;
  Json answer;
};

/// The outcome of an email and password check: 200 with the account, 401 or 429.
struct PasswordCheck {
  int status = 401;
  int64_t user_id = 0;
};

class Service {
 public:
  using BearerHandler = std::function<void(const http::Request&, http::Response&, int64_t user_id)>;

  Service(Store& store, ServiceConfig cfg)
      : store_(store), cfg_(std::move(cfg)), games_(cfg_.game_cache_bytes), play_pages_(cfg_.game_cache_bytes) {}

  /// Registers every route, the JSON error answers and the body limit on svr.
  void install(http::Router& svr);

  /// Wraps a handler so it runs only for a live identity token; otherwise answers 401.
  http::Handler bearer(BearerHandler h);
  /// Checks a password with constant work for unknown accounts, within the attempt limits (per
  /// email and address, per address, per email), counted in the store so every instance sees them.
  PasswordCheck check_password(const std::string& email, const std::string& password, const std::string& address);
  /// The client of a request, as the limits per address count it: its address (client_address.h)
  /// under its key (http/address_key.h).
  std::string client_of(const http::Request& req) const;
  /// Makes new identity and refresh tokens.
  IssuedSession issue_session() const;
  /// The account's game (owner 0: anyone's) made ready to answer, as the database holds it now:
  /// kept from an earlier answer when the stored revision is still that one; nullptr when missing.
  std::shared_ptr<const ServedGame> served_game(int64_t owner, const std::string& id);
  /// The play page of a served game around its nonce, made once per revision and view however
  /// many ask for it at once (a crowd of tokenless requests reads and lays out a game once).
  std::shared_ptr<const PlayPageParts> play_page_of(const ServedGame& g, bool preview);

  Store& store() { return store_; }
  const ServiceConfig& config() const { return cfg_; }

 private:
  Store& store_;
  ServiceConfig cfg_;
  GameCache games_;
  RevisionCache<PlayPageParts> play_pages_;
};

/// Trims an email and lower-cases it; "" when it does not look like an address.
std::string normal_email(const std::string& email);
/// Largest request body accepted, 8 MiB.
constexpr size_t kMaxBody = 8u << 20;
