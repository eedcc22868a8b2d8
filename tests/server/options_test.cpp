// The command line of zodaro-service.
#include "server/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Runs parse_options on a made-up command line. The arguments are taken by value because argv
// points into these strings, which must stay alive and writable until the call returns.
std::optional<Options> parse(std::vector<std::string> args, std::string* error = nullptr) {
  // The program's name goes in before the pointers are taken, as inserting later could move the
  // strings and leave argv dangling.
  args.insert(args.begin(), "zodaro-service");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  std::string e;
  auto o = parse_options(int(argv.size()), argv.data(), e);
  // The text is copied out after every parse, so a caller never sees one left from an earlier
  // call.
  if (error) *error = e;
  return o;
}

TEST(Options, DefaultsAndFlags) {
  auto o = parse({"--db", "s.db"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->port, 8787);
  EXPECT_EQ(o->bind, "127.0.0.1");
  EXPECT_FALSE(o->demo || o->cheap_hash);
  o = parse({"--port", "0", "--db", "s.db", "--bind", "0.0.0.0", "--demo", "--token-ttl", "5"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->port, 0);
  EXPECT_EQ(o->bind, "0.0.0.0");
  EXPECT_TRUE(o->demo);
  EXPECT_EQ(o->token_ttl, 5);
}

// Past the first two rows, which lack a database or its value, each row has a valid --db, so the
// refusal must come from the other flag. 65536 is one above the largest TCP port.
TEST(Options, RefusesBadLines) {
  std::string error;
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {}, {"--db"}, {"--db", "s.db", "--port", "65536"}, {"--db", "s.db", "--port", "-1"},
           {"--db", "s.db", "--coins", "x"}, {"--db", "s.db", "--what"},
           // A body of the largest size must fit in the body memory; a head needs room for its line.
           {"--db", "s.db", "--body-memory-mb", "7"}, {"--db", "s.db", "--max-header-bytes", "100"},
           {"--db", "s.db", "--max-connections", "0"}, {"--db", "s.db", "--threads", "0"}}) {
    EXPECT_FALSE(parse(bad, &error));
    EXPECT_FALSE(error.empty());
  }
}
// The member pointer lets one loop read a different field of Options for each flag.
struct Limit {
  const char* flag;
  long long Options::*field;
  long long fallback;  // without the flag
  const char* given;
};

TEST(Options, TheTransportLimits) {
  const auto defaults = parse({"--db", "s.db"});
  ASSERT_TRUE(defaults);
  for (const Limit& l : {Limit{"--max-header-lines", &Options::max_header_lines, 100, "7"},
                         Limit{"--max-header-bytes", &Options::max_header_bytes, 32768, "2048"},
                         Limit{"--max-connections", &Options::max_connections, 4096, "9"},
                         Limit{"--max-connections-per-address", &Options::max_connections_per_address, 128, "3"},
                         Limit{"--head-deadline-ms", &Options::head_deadline_ms, 10000, "400"},
                         Limit{"--request-deadline-ms", &Options::request_deadline_ms, 20000, "900"},
                         Limit{"--idle-ms", &Options::idle_ms, 5000, "250"},
                         Limit{"--threads", &Options::threads, 16, "2"},
                         Limit{"--body-memory-mb", &Options::body_memory_mb, 256, "64"}}) {
    EXPECT_EQ((*defaults).*l.field, l.fallback) << l.flag;
    const auto o = parse({"--db", "s.db", l.flag, l.given});
    ASSERT_TRUE(o) << l.flag;
    // Every given value differs from its row's fallback, such as 7 against 100, so a flag that was
    // accepted but ignored would fail here.
    EXPECT_EQ((*o).*l.field, std::stoll(l.given)) << l.flag;
  }
}
}  // namespace
