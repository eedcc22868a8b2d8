/*
 * Pins down how start-up switches and addresses are handled: switches given after a "--" argument,
 * the escaping of one segment of a URL path, the addresses a token may be sent to, and the choice
 * of the site address. The switch cases run from a table through one parameterised test. The site
 * test changes the environment of the whole process, so it clears its variable before and after.
 */
#include "common/settings.h"
#include "common/url.h"

#include <gtest/gtest.h>

// An empty value is expected both for a switch that is absent and for one written as "--shot=".
struct ArgCase { std::vector<const char*> argv; const char* key; const char* value; };
class SwitchTest : public ::testing::TestWithParam<ArgCase> {};

TEST_P(SwitchTest, ReadsUserArguments) {
  QStringList argv;
  for (const char* a : GetParam().argv) argv << QString::fromUtf8(a);
  EXPECT_EQ(switch_value(user_args(argv), QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().value));
}

// Arguments before the first "--" do not count, a bare switch reads as 1, the value starts after
// the first "=" (so a=b stays whole), and the first of two equal switches wins.
INSTANTIATE_TEST_SUITE_P(Table, SwitchTest, ::testing::Values(
    ArgCase{{"app", "--", "--editor-smoke"}, "editor-smoke", "1"},
    ArgCase{{"app", "--", "--shot=/tmp/a.png"}, "shot", "/tmp/a.png"},
    ArgCase{{"app", "--", "--shot"}, "shot", "1"},
    ArgCase{{"app", "--", "--shot="}, "shot", ""},
    ArgCase{{"app", "--", "--shot=a=b"}, "shot", "a=b"},
    ArgCase{{"app", "--", "--smoke-mode=0"}, "smoke-mode", "0"},
    ArgCase{{"app", "--", "--shot=first", "--shot=second"}, "shot", "first"},
    ArgCase{{"app", "--", "--shot", "--shot=x"}, "shot", "1"},
    ArgCase{{"app", "--editor-smoke", "--"}, "editor-smoke", ""},
    ArgCase{{"app", "--", "-editor-smoke"}, "editor-smoke", ""},
    ArgCase{{"app", "--editor-smoke"}, "editor-smoke", ""},
    ArgCase{{"app", "--", "--editor-smokey"}, "editor-smoke", ""},
    ArgCase{{"app", "--", "--", "--with-level"}, "with-level", "1"}));

TEST(Url, SegmentEscapesEverythingThatChangesThePath) {
  EXPECT_EQ(url_segment("abc-_.~9"), "abc-_.~9");
  EXPECT_EQ(url_segment("../x"), "..%2Fx");
  EXPECT_EQ(url_segment("a?b#c d"), "a%3Fb%23c%20d");
  // One character but two bytes in UTF-8, each escaped by itself.
  EXPECT_EQ(url_segment("é"), "%C3%A9");
}

TEST(Url, TokensOnlyToHttpsOrLoopback) {
  EXPECT_TRUE(may_send_token("https://example.com"));
  EXPECT_TRUE(may_send_token("http://127.0.0.1:8787"));
  EXPECT_TRUE(may_send_token("http://127.5.6.7"));
  EXPECT_TRUE(may_send_token("http://localhost:1"));
  EXPECT_TRUE(may_send_token("http://[::1]:8787"));
  EXPECT_FALSE(may_send_token("http://example.com"));
  EXPECT_FALSE(may_send_token("http://10.0.0.1"));
  EXPECT_FALSE(may_send_token("ftp://127.0.0.1"));
  // The whole host decides: this one begins like a loopback address but is a name in another
  // domain.
  EXPECT_FALSE(may_send_token("http://127.0.0.1.evil.com"));
}

TEST(Site, FlagBeatsEnvironmentBeatsDefault) {
  qunsetenv("ZODARO_SITE");
  EXPECT_EQ(site_setting({}), "http://127.0.0.1:8787");
  // The slash at the end must be gone from the result.
  qputenv("ZODARO_SITE", "https://env.example/");
  EXPECT_EQ(site_setting({}), "https://env.example");
  EXPECT_EQ(site_setting({"--site=https://flag.example"}), "https://flag.example");
  qunsetenv("ZODARO_SITE");
}
