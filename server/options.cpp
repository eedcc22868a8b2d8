/*
 * Turns the command line into an Options value, starting from the defaults in the struct.
 * parse_options handles the two bare switches itself and looks other flags up in a table whose
 * entries check a value and store it. The first bad argument ends parsing with a reason in error,
 * so the caller gets either a full Options or none. Flags apply from left to right: a repeated one
 * overrides its earlier value, except --trusted-proxy, which adds to a list.
 */
#include "server/options.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

namespace {
// Accepts only a whole decimal integer from lo to hi, both included: from_chars takes no leading
// space or plus sign, and the end check refuses "80x". A number out of range is still written to
// out, so out means nothing when the result is false.
bool to_number(const std::string& s, long long lo, long long hi, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

using Setter = std::function<bool(Options&, const std::string&)>;

// sqlite:PATH, a postgresql:// or postgres:// address, or libpq's key=value words.
bool set_store(Options& o, const std::string& v) {
  // Stores what follows the seven characters of the prefix; a bare "sqlite:" leaves db empty and
  // is refused.
  if (v.rfind("sqlite:", 0) == 0) return !(o.db = v.substr(7)).empty();
  const bool address = v.rfind("postgresql://", 0) == 0 || v.rfind("postgres://", 0) == 0;
  // Without an address prefix the value must hold an '=', so a plain file name is refused here and
  // not at connection time.
  if (!address && v.find('=') == std::string::npos) return false;
  o.postgres = v;
  return true;
}

const std::map<std::string, Setter>& valued_flags() {
  static const std::map<std::string, Setter> flags = {
      {"--port", [](Options& o, const std::string& v) {
         // Parsed into a local because port is an int; the range check comes before the cast.
         long long p; return to_number(v, 0, 65535, p) && (o.port = int(p), true); }},
      {"--db", [](Options& o, const std::string& v) { o.db = v; return !v.empty(); }},
      {"--store", set_store},
      {"--pg-pool", [](Options& o, const std::string& v) { return to_number(v, 1, 1000, o.pg_pool); }},
      {"--db-wait-ms", [](Options& o, const std::string& v) { return to_number(v, 100, 600000, o.db_wait_ms); }},
      {"--bind", [](Options& o, const std::string& v) { o.bind = v; return !v.empty(); }},
      {"--site", [](Options& o, const std::string& v) { o.site = v; return !v.empty(); }},
      {"--add-user", [](Options& o, const std::string& v) { o.add_user = v; return !v.empty(); }},
      {"--coins", [](Options& o, const std::string& v) { return to_number(v, 0, 1000000000, o.coins); }},
      {"--games", [](Options& o, const std::string& v) { return to_number(v, 0, 100, o.games); }},
      {"--token-ttl", [](Options& o, const std::string& v) { return to_number(v, 0, 86400 * 30, o.token_ttl); }},
      {"--device-ttl", [](Options& o, const std::string& v) { return to_number(v, 0, 86400, o.device_ttl); }},
      {"--request-deadline-ms", [](Options& o, const std::string& v) {
         return to_number(v, 50, 3600000, o.request_deadline_ms); }},
      {"--head-deadline-ms", [](Options& o, const std::string& v) { return to_number(v, 50, 3600000, o.head_deadline_ms); }},
      {"--idle-ms", [](Options& o, const std::string& v) { return to_number(v, 50, 3600000, o.idle_ms); }},
      {"--max-header-lines", [](Options& o, const std::string& v) { return to_number(v, 1, 100000, o.max_header_lines); }},
      {"--max-header-bytes", [](Options& o, const std::string& v) {
         return to_number(v, 1024, 1 << 20, o.max_header_bytes); }},
      {"--max-connections", [](Options& o, const std::string& v) { return to_number(v, 1, 1000000, o.max_connections); }},
      {"--max-connections-per-address", [](Options& o, const std::string& v) {
         return to_number(v, 1, 1000000, o.max_connections_per_address); }},
      {"--threads", [](Options& o, const std::string& v) { return to_number(v, 1, 256, o.threads); }},
      // At least one body of the largest size must fit.
      {"--body-memory-mb", [](Options& o, const std::string& v) { return to_number(v, 8, 1 << 20, o.body_memory_mb); }},
      {"--history-quota-mb", [](Options& o, const std::string& v) {
         // The upper limit keeps main's shift to bytes well inside 64 bits: 2^20 MB is 2^40 bytes.
         return to_number(v, 1, 1 << 20, o.history_quota_mb); }},
      {"--trusted-proxy", [](Options& o, const std::string& v) { return !v.empty() && (o.trusted_proxies.push_back(v), true); }},
      {"--game-cache-mb", [](Options& o, const std::string& v) { return to_number(v, 0, 1 << 16, o.game_cache_mb); }},
  };
  return flags;
}
}  // namespace

const char* usage_text() {
  return "usage: zodaro-service --port 8787 --db <file> [--bind 127.0.0.1] [--site URL] [--demo] [--history-quota-mb 256]\n"
         "       --store=sqlite:<file> | --store=postgresql://... [--pg-pool 16] in place of --db; [--game-cache-mb 64]\n"
         "       [--trusted-proxy ADDR ...]: X-Forwarded-For from ADDR names the client\n"
         "       zodaro-service --db <file> --add-user EMAIL [--coins N] [--games N]   (password on stdin)\n"
         "limits: --max-header-lines N --max-header-bytes N --max-connections N --max-connections-per-address N\n"
         "        --head-deadline-ms MS --request-deadline-ms MS --idle-ms MS --threads N --body-memory-mb N\n"
         "test settings: --cheap-hash --token-ttl SECONDS --device-ttl SECONDS\n";
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The bare switches are compared whole, before any split at '=', so "--demo=1" goes on to the
    // table and is refused as unknown.
    if (a == "--demo") { o.demo = true; continue; }
    if (a == "--cheap-hash") { o.cheap_hash = true; continue; }
    // --flag=value is the same as --flag value.
    const auto eq = a.find('=');
    // Only the first '=' splits, so "--store=host=db user=x" gives the flag "--store" and the
    // value "host=db user=x".
    const bool joined = a.rfind("--", 0) == 0 && eq != std::string::npos;
    const std::string value = joined ? a.substr(eq + 1) : i + 1 < argc ? argv[i + 1] : "";
    if (joined) a.resize(eq);
    auto it = valued_flags().find(a);
    if (it == valued_flags().end()) { error = "unknown argument " + a; return std::nullopt; }
    // A flag that ends the command line has no value and fails before its setter runs.
    if ((!joined && i + 1 >= argc) || !it->second(o, value)) { error = "bad value for " + a; return std::nullopt; }
    if (!joined) ++i;
  }
  // The two are equal when both are empty or both are set, so this refuses a missing database as
  // well as two.
  if (o.db.empty() == o.postgres.empty()) {
    error = "give the database once: --db <file>, --store=sqlite:<file> or --store=postgresql://...";
    return std::nullopt;
  }
  return o;
}
