#pragma once
// The service's shared state and the pieces every route area uses: bearer checks,
// password checks with the attempt limits, and new sessions. It keeps nothing in memory that
// another instance could change: every limit is counted in the store.
#include "common/json_read.h"
#include "server/store.h"

#include <httplib.h>

#include <functional>
#include <optional>
#include <string>

struct ServiceConfig {
  std::string site;             // base address named in links, no trailing slash
  int64_t token_ttl_s = 3600;   // identity tokens
  int64_t device_ttl_s = 600;   // link codes
  int64_t refresh_ttl_s = 60LL * 86400;
  int port = 0;                 // where it listens, for the origins of its own pages
  int64_t history_quota_bytes = 256LL << 20;  // kept versions per account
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
  using BearerHandler = std::function<void(const httplib::Request&, httplib::Response&, int64_t user_id)>;

  Service(Store& store, ServiceConfig cfg) : store_(store), cfg_(std::move(cfg)) {}

  /// Registers every route, the JSON error answers and the body limit on svr.
  void install(httplib::Server& svr);

  /// Wraps a handler so it runs only for a live identity token; otherwise answers 401.
  httplib::Server::Handler bearer(BearerHandler h);
  /// Checks a password with constant work for unknown accounts, within the attempt limits (per
  /// email and address, per address, per email), counted in the store so every instance sees them.
  PasswordCheck check_password(const std::string& email, const std::string& password, const std::string& address);
  /// Makes new identity and refresh tokens.
  IssuedSession issue_session() const;

  Store& store() { return store_; }
  const ServiceConfig& config() const { return cfg_; }

 private:
  Store& store_;
  ServiceConfig cfg_;
};

/// Trims an email and lower-cases it; "" when it does not look like an address.
std::string normal_email(const std::string& email);
/// Largest request body accepted, 8 MiB.
constexpr size_t kMaxBody = 8u << 20;
