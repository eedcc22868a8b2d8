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
  long long db_wait_ms = 5000;  // a PostgreSQL statement's answer, at most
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
  long long head_deadline_ms = 10000;     // a request's head must arrive within this
  long long idle_ms = 5000;               // a connection may wait this long for its next request
  long long max_header_lines = 100;       // header lines of one request
  long long max_header_bytes = 32768;     // request line and header lines together
  long long max_connections = 4096;       // open connections in all
  long long max_connections_per_address = 128;
  long long threads = 16;                 // threads that run the handlers
  long long body_memory_mb = 256;         // request bodies being read or handled at once
  long long history_quota_mb = 256;       // kept versions per account
  long long game_cache_mb = 64;           // games kept ready to answer
  std::vector<std::string> trusted_proxies;  // --trusted-proxy ADDR, once for each
};

/// Parses argv; on a bad command line gives nullopt and a one-line reason in error.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
/// The usage text printed for a bad command line.
const char* usage_text();
