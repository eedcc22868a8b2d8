#pragma once
// Command line of zodaro-service.
#include <optional>
#include <string>
#include <vector>

struct Options {
  int port = 8787;
  std::string db;            // the SQLite file (--db, or --store=sqlite:PATH)
  std::string postgres;      // a PostgreSQL address or connection string (--store)
  long long pg_pool = 16;    // PostgreSQL connections at most
  std::string bind = "127.0.0.1";
  std::string site;          // base address named in links; empty: http://<bind>:<port>
  bool demo = false;
  std::string add_user;      // with --add-user: the email to add, password on stdin
  long long coins = 0;       // starting coins of an added account
  long long games = 1;       // blank games an added account starts with
  bool cheap_hash = false;   // minimal Argon2id limits, for tests only
  long long token_ttl = 3600;   // identity token lifetime, seconds
  long long device_ttl = 600;   // link code lifetime, seconds
  long long request_deadline_ms = 20000;  // a request's head and body must arrive within this
  long long history_quota_mb = 256;       // kept versions per account
  long long game_cache_mb = 64;           // games kept ready to answer
  std::vector<std::string> trusted_proxies;  // --trusted-proxy ADDR, once for each
};

/// Parses argv; on a bad command line gives nullopt and a one-line reason in error.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
/// The usage text printed for a bad command line.
const char* usage_text();
