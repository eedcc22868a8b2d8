// The command line of zodaro-service.
#include "server/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::optional<Options> parse(std::vector<std::string> args, std::string* error = nullptr) {
  args.insert(args.begin(), "zodaro-service");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  std::string e;
  auto o = parse_options(int(argv.size()), argv.data(), e);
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
TEST(Options, TheTransportLimits) {
  auto o = parse({"--db", "s.db"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->max_header_lines, 100);
  EXPECT_EQ(o->max_header_bytes, 32768);
  EXPECT_EQ(o->max_connections, 4096);
  EXPECT_EQ(o->max_connections_per_address, 128);
  EXPECT_EQ(o->head_deadline_ms, 10000);
  EXPECT_EQ(o->request_deadline_ms, 20000);
  EXPECT_EQ(o->idle_ms, 5000);
  o = parse({"--db", "s.db", "--max-header-lines", "7", "--max-connections-per-address", "3", "--idle-ms", "250",
             "--head-deadline-ms", "400", "--threads", "2", "--body-memory-mb", "64"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->max_header_lines, 7);
  EXPECT_EQ(o->max_connections_per_address, 3);
  EXPECT_EQ(o->idle_ms, 250);
  EXPECT_EQ(o->head_deadline_ms, 400);
  EXPECT_EQ(o->threads, 2);
  EXPECT_EQ(o->body_memory_mb, 64);
}
}  // namespace
