// Sign-in, refresh and the failure limit, against the real service.
#include "server/raw_client.h"
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <regex>

namespace {
// Signs in, refreshes and guesses passwords over HTTP and judges the service by the status and
// JSON body of its answers. The fixture starts a service and registers one account before each
// test, so failure counts never carry over from one test to the next. Within a test they do add
// up, which makes the order of the calls part of the check. Tests about client addresses go
// through raw_exchange, which lets them pick the loopback address they call from. Tests that need
// other start options build their own ServiceFixture.
const std::string kLogin = "/api/editor/auth/login";
const std::string kRefresh = "/api/editor/auth/refresh";

// regex_match must cover the whole text, so 42 or 44 characters fail, and so does one holding '+',
// '/' or '='.
bool url_safe_token(const std::string& t) { return std::regex_match(t, std::regex("[A-Za-z0-9_-]{43}")); }

class Auth : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without its service
  // or its account.
  void SetUp() override {
    ASSERT_TRUE(svc.ok());
    ASSERT_TRUE(svc.add_user("ann@example.com", "pass word 1"));
  }
  ServiceFixture svc;
};

TEST_F(Auth, LoginGivesRandomTokensThatWork) {
  ServiceReply a = svc.call("POST", kLogin, {{"email", "  Ann@Example.com "}, {"password", "pass word 1"}});
  ServiceReply b = svc.call("POST", kLogin, {{"email", "ann@example.com"}, {"password", "pass word 1"}});
  ASSERT_EQ(a.status, 200) << a.raw;
  EXPECT_EQ(jr::whole(a.body, "expiresIn"), 3600);
  EXPECT_TRUE(url_safe_token(jr::str(a.body, "idToken")));
  EXPECT_TRUE(url_safe_token(jr::str(a.body, "refreshToken")));
  // Two sign-ins of one account must not share an identity token.
  EXPECT_NE(jr::str(a.body, "idToken"), jr::str(b.body, "idToken"));
  // The token is used on a real call, and the email comes back in its registered form, not as it
  // was typed.
  ServiceReply me = svc.call("GET", "/api/me", {}, jr::str(a.body, "idToken"));
  EXPECT_EQ(jr::str(me.body, "email"), "ann@example.com");
}

// The body is kept as text rather than Json so that a row can hold something that does not parse.
struct BadLogin {
  std::string body;
  int status;
};

// Each row gets a new fixture and so a new service; the refused sign-ins of the table never add up
// to the failure limit.
class BadLogins : public Auth, public ::testing::WithParamInterface<BadLogin> {};

TEST_P(BadLogins, AreRefusedWithAJsonError) {
  ServiceReply r = svc.call_raw("POST", kLogin, GetParam().body, "application/json");
  EXPECT_EQ(r.status, GetParam().status) << r.raw;
  EXPECT_FALSE(jr::str(r.body, "error").empty()) << r.raw;
  EXPECT_EQ(jr::at(r.body, "idToken"), nullptr);
}

// A body with two strings that match no account is a 401, whether the email or the password is
// wrong. A missing field, a wrong type or text that is no JSON object is a 400. The third row
// shows that a password, unlike an email, is not trimmed: one extra space at its end is a 401.
INSTANTIATE_TEST_SUITE_P(Table, BadLogins, ::testing::Values(
    BadLogin{R"({"email":"ann@example.com","password":"wrong"})", 401},
    BadLogin{R"({"email":"nobody@example.com","password":"pass word 1"})", 401},
    BadLogin{R"({"email":"ann@example.com","password":"pass word 1 "})", 401},
    BadLogin{R"({"email":"ann@example.com"})", 400},
    BadLogin{R"({"email":["ann@example.com"],"password":"pass word 1"})", 400},
    BadLogin{R"({"email":"ann@example.com","password":12})", 400},
    BadLogin{R"({"email":"ann@example.com","password":"pass)", 400},
    BadLogin{R"(["ann@example.com","pass word 1"])", 400},
    BadLogin{"' OR 1=1 --", 400}));

TEST_F(Auth, RefreshRotatesAndTheOldTokenStops) {
  ServiceReply a = svc.call("POST", kLogin, {{"email", "ann@example.com"}, {"password", "pass word 1"}});
  // Kept so that it can be sent again after it has been exchanged.
  const std::string first = jr::str(a.body, "refreshToken");
  ServiceReply r = svc.call("POST", kRefresh, {{"refreshToken", first}});
  ASSERT_EQ(r.status, 200) << r.raw;
  const std::string second = jr::str(r.body, "refreshToken");
  EXPECT_TRUE(url_safe_token(second));
  EXPECT_NE(second, first);
  EXPECT_EQ(jr::whole(r.body, "expiresIn"), 3600);
  EXPECT_EQ(svc.call("GET", "/api/me", {}, jr::str(r.body, "idToken")).status, 200);
  // The order matters: the used token is replayed before the second one is tried, which shows that
  // a replay does not end the newer token.
  EXPECT_EQ(svc.call("POST", kRefresh, {{"refreshToken", first}}).status, 401);
  EXPECT_EQ(svc.call("POST", kRefresh, {{"refreshToken", second}}).status, 200);
}

// Forty-three 'A's pass the shape test of url_safe_token, so that 401 is about an unknown token; a
// number or a missing field is a malformed request and gets 400.
TEST_F(Auth, RefreshRefusesForgedAndIllTypedTokens) {
  EXPECT_EQ(svc.call("POST", kRefresh, {{"refreshToken", std::string(43, 'A')}}).status, 401);
  EXPECT_EQ(svc.call("POST", kRefresh, {{"refreshToken", 42}}).status, 400);
  EXPECT_EQ(svc.call("POST", kRefresh, Json::object()).status, 400);
}

TEST_F(Auth, MoreThanTenFailuresInAMinuteAreRefusedWith429) {
  // Failures 1 to 10 must still be answered 401; the assert stops at the first that is not, since
  // the eleventh call relies on exactly ten.
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(svc.call("POST", kLogin, {{"email", "ann@example.com"}, {"password", "no"}}).status, 401) << i;
  // The right password is sent so that a refusal can come only from the limit and not from the
  // password check.
  ServiceReply right = svc.call("POST", kLogin, {{"email", "ann@example.com"}, {"password", "pass word 1"}});
  EXPECT_EQ(right.status, 429) << right.raw;
  EXPECT_FALSE(jr::str(right.body, "error").empty());
  ASSERT_TRUE(svc.add_user("bob@example.com", "b"));
  EXPECT_FALSE(svc.login("bob@example.com", "b").empty()) << "the limit is per email";
}

// A sign-in of ann from a chosen loopback address; the answer's status.
int sign_in_from(const ServiceFixture& svc, const std::string& source, const std::string& password) {
  const std::string body = jr::dump(Json{{"email", "ann@example.com"}, {"password", password}});
  // The last member is the address the connection comes from; the middle one stays at its default.
  return raw_exchange(svc.port(), {{raw_request("POST", kLogin, {"Content-Type: application/json"}, body)}, {}, source})
      .status;
}

// Ten failures from one address hold that address for this email, even with the right password,
// while a second address can still sign in.
TEST_F(Auth, AStrangersWrongGuessesElsewhereNeverLockTheOwnerOut) {
  for (int i = 0; i < 10; ++i) ASSERT_EQ(sign_in_from(svc, "127.0.0.5", "guess"), 401) << i;
  EXPECT_EQ(sign_in_from(svc, "127.0.0.5", "pass word 1"), 429) << "the guessing address is held";
  EXPECT_EQ(sign_in_from(svc, "127.0.0.6", "pass word 1"), 200) << "the owner, from their own address";
}

TEST_F(Auth, PastTheEmailsCeilingOnlyNewAddressesAreChecked) {
  for (int a = 1; a <= 10; ++a)
    for (int i = 0; i < 10; ++i)
      ASSERT_EQ(sign_in_from(svc, "127.0.1." + std::to_string(a), "guess"), 401) << a << " " << i;
  EXPECT_EQ(sign_in_from(svc, "127.0.1.11", "guess"), 401) << "a new address gets its one check";
  EXPECT_EQ(sign_in_from(svc, "127.0.1.11", "pass word 1"), 429) << "and no second";
  EXPECT_EQ(sign_in_from(svc, "127.0.1.12", "pass word 1"), 200);
}

TEST(AuthBehindAProxy, LimitsCountTheAddressATrustedProxySaw) {
  ServiceFixture svc({.more_args = {"--trusted-proxy", "127.0.0.7"}});
  ASSERT_TRUE(svc.add_user("ann@example.com", "pass word 1"));
  // The connection comes from source, while client is only what the header claims; the two are
  // varied separately below.
  auto via = [&svc](const std::string& source, const std::string& client, const std::string& password) {
    const std::string body = jr::dump(Json{{"email", "ann@example.com"}, {"password", password}});
    const std::string req = raw_request("POST", kLogin, {"Content-Type: application/json", "X-Forwarded-For: " + client}, body);
    return raw_exchange(svc.port(), {{req}, {}, source}).status;
  };
  for (int i = 0; i < 10; ++i) ASSERT_EQ(via("127.0.0.7", "203.0.113.5", "guess"), 401) << i;
  EXPECT_EQ(via("127.0.0.7", "203.0.113.5", "pass word 1"), 429) << "the guessing client is held";
  EXPECT_EQ(via("127.0.0.7", "203.0.113.6", "pass word 1"), 200) << "others behind the same proxy are not";
  for (int i = 0; i < 10; ++i) ASSERT_EQ(via("127.0.0.8", "198.51.100." + std::to_string(i), "guess"), 401) << i;
  EXPECT_EQ(via("127.0.0.8", "198.51.100.99", "pass word 1"), 429) << "an untrusted peer's header is not believed";
}

// One subscriber holds a whole IPv6 /64: guesses from its addresses in turn are one client's.
TEST(AuthBehindAProxy, AnIPv6ClientIsCountedByItsSixtyFour) {
  ServiceFixture svc({.more_args = {"--trusted-proxy", "127.0.0.7"}});
  ASSERT_TRUE(svc.add_user("ann@example.com", "pass word 1"));
  auto from = [&svc](const std::string& client, const std::string& password) {
    const std::string body = jr::dump(Json{{"email", "ann@example.com"}, {"password", password}});
    const std::string req = raw_request("POST", kLogin, {"Content-Type: application/json", "X-Forwarded-For: " + client}, body);
    return raw_exchange(svc.port(), {{req}, {}, "127.0.0.7"}).status;
  };
  // These addresses share their first four groups, 2001:db8:5:5, and differ only in the half after
  // them.
  for (int i = 1; i <= 10; ++i) ASSERT_EQ(from("2001:db8:5:5::" + std::to_string(i), "guess"), 401) << i;
  EXPECT_EQ(from("2001:db8:5:5:9:9:9:9", "pass word 1"), 429) << "a fresh address of the same /64 is held";
  EXPECT_EQ(from("2001:db8:5:6::1", "pass word 1"), 200) << "the next /64 is another client";
}

TEST(AuthExpiry, AnExpiredIdentityTokenIsRefusedAndRefreshHelps) {
  // With a life of 0 seconds the identity token has run out as soon as it is issued, so the test
  // needs no waiting.
  ServiceFixture svc({.token_ttl = 0});
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user("ann@example.com", "p"));
  ServiceReply a = svc.call("POST", kLogin, {{"email", "ann@example.com"}, {"password", "p"}});
  ASSERT_EQ(a.status, 200);
  // The fallback of -1 keeps a missing field from passing as 0.
  EXPECT_EQ(jr::whole(a.body, "expiresIn", -1), 0);
  EXPECT_EQ(svc.call("GET", "/api/me", {}, jr::str(a.body, "idToken")).status, 401);
  // The refresh token must outlive the identity token, or an expired session could not be renewed.
  EXPECT_EQ(svc.call("POST", kRefresh, {{"refreshToken", jr::str(a.body, "refreshToken")}}).status, 200);
}
}  // namespace
