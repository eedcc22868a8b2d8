// The device link: code, /link approval page, claims.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <regex>

namespace {
// Plays both sides of linking a device. The fixture starts a link and keeps its two halves: the
// code a person types on the /link page and the secret the device sends to claim. A claim answers
// "pending" until a form with the code, email and password approves it, and the next claim then
// takes the tokens. That claim uses them up, so tests keep its reply instead of asking again.
const std::string kClaim = "/api/editor/device/claim";

// Nothing is percent-encoded here, so a value containing '&', '%' or '+' must be passed in already
// encoded.
std::string form(const std::string& code, const std::string& email, const std::string& password) {
  return "code=" + code + "&email=" + email + "&password=" + password;
}

class Device : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(svc.ok());
    ASSERT_TRUE(svc.add_user("ann@example.com", "secret"));
    start = svc.call("POST", "/api/editor/device", Json::object());
    ASSERT_EQ(start.status, 200) << start.raw;
    code = jr::str(start.body, "userCode");
    secret = jr::str(start.body, "deviceSecret");
  }
  // Asking while the link is pending changes nothing, but the first call after approval takes the
  // tokens.
  ServiceReply claim() const { return svc.call("POST", kClaim, {{"deviceSecret", secret}}); }
  ServiceReply approve(const std::string& c, const std::string& password) const {
    return svc.call_raw("POST", "/link", form(c, "ann%40example.com", password), "application/x-www-form-urlencoded");
  }
  ServiceFixture svc;
  ServiceReply start;
  std::string code, secret;
};

TEST_F(Device, CodeSecretAndLinkAddress) {
  // The pattern leaves out I, L, O, 0 and 1, which are easily mistaken for one another when a code
  // is typed by hand.
  EXPECT_TRUE(std::regex_match(code, std::regex("[A-HJKMNP-Z2-9]{4}-[A-HJKMNP-Z2-9]{4}"))) << code;
  EXPECT_EQ(secret.size(), 43u);
  EXPECT_EQ(jr::str(start.body, "linkUrl"), svc.site().toStdString() + "/link?code=" + code);
  ServiceReply other = svc.call("POST", "/api/editor/device", {});
  EXPECT_NE(jr::str(other.body, "deviceSecret"), secret);
}

TEST_F(Device, PendingUntilApprovedThenTokensOnce) {
  EXPECT_EQ(claim().status, 200);
  EXPECT_TRUE(jr::truth(claim().body, "pending"));
  ServiceReply page = svc.call("GET", "/link?code=" + code);
  EXPECT_EQ(page.status, 200);
  // The page opened from the link already has the code filled in.
  EXPECT_NE(page.raw.find("value=\"" + code + "\""), std::string::npos);
  ServiceReply ok = approve(code, "secret");
  EXPECT_EQ(ok.status, 200) << ok.raw;
  ServiceReply c = claim();
  ASSERT_EQ(c.status, 200) << c.raw;
  // The fallback is true, so a reply that lacks the field fails here.
  EXPECT_FALSE(jr::truth(c.body, "pending", true));
  EXPECT_EQ(jr::str(c.body, "email"), "ann@example.com");
  EXPECT_EQ(jr::whole(c.body, "expiresIn"), 3600);
  EXPECT_EQ(svc.call("GET", "/api/me", {}, jr::str(c.body, "idToken")).status, 200);
  EXPECT_EQ(svc.call("POST", "/api/editor/auth/refresh", {{"refreshToken", jr::str(c.body, "refreshToken")}}).status, 200);
  EXPECT_EQ(claim().status, 410) << "tokens are handed out once";
}

// The steps build on each other: a wrong password must leave the link pending, so that the right
// one can still approve it, and a second approval of the same code is then a 409.
TEST_F(Device, ApprovalNeedsTheRightPasswordAndCode) {
  ServiceReply wrong = approve(code, "guess");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_NE(wrong.content_type.find("text/html"), std::string::npos);
  EXPECT_TRUE(jr::truth(claim().body, "pending"));
  EXPECT_EQ(approve("ZZZZ-ZZZZ", "secret").status, 404);
  std::string lower = code;
  for (char& ch : lower) ch = char(std::tolower(ch));
  EXPECT_EQ(approve(lower, "secret").status, 200) << "typed codes ignore case";
  EXPECT_EQ(approve(code, "secret").status, 409);
}

// A text that matches no link is a 404; a secret of the wrong type is a 400.
TEST_F(Device, UnknownSecretIs404) {
  EXPECT_EQ(svc.call("POST", kClaim, {{"deviceSecret", "nope"}}).status, 404);
  EXPECT_EQ(svc.call("POST", kClaim, {{"deviceSecret", 7}}).status, 400);
}

TEST_F(Device, LinkPageEscapesWhatItEchoes) {
  // The query decodes to "><script>x, which would close the value attribute and open a tag if it
  // were echoed unescaped.
  ServiceReply page = svc.call("GET", "/link?code=%22%3E%3Cscript%3Ex");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.raw.find("<script"), std::string::npos);
  EXPECT_NE(page.raw.find("&quot;&gt;&lt;script&gt;x"), std::string::npos);
}

TEST(DeviceExpiry, AnExpiredCodeIs410ForClaimAndApproval) {
  // With a life of 0 the link has run out once it is made. The secret, code and password sent
  // below are all right, so each 410 can come only from its age.
  ServiceFixture svc({.device_ttl = 0});
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user("ann@example.com", "secret"));
  ServiceReply start = svc.call("POST", "/api/editor/device", {});
  EXPECT_EQ(svc.call("POST", kClaim, {{"deviceSecret", jr::str(start.body, "deviceSecret")}}).status, 410);
  ServiceReply page = svc.call_raw("POST", "/link", form(jr::str(start.body, "userCode"), "ann@example.com", "secret"),
                                   "application/x-www-form-urlencoded");
  EXPECT_EQ(page.status, 410);
}
}  // namespace
