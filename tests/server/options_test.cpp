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
           {"--db", "s.db", "--coins", "x"}, {"--db", "s.db", "--what"}}) {
    EXPECT_FALSE(parse(bad, &error));
    EXPECT_FALSE(error.empty());
  }
}
}  // namespace
