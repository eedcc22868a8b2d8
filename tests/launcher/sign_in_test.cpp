// Sign-in flows on the home card against scripted answers: every status line, busy presses, link codes.
#include "launcher/credential_store.h"
#include "launcher_harness.h"
#include "scripted_service.h"

#include <QLabel>

#include <atomic>

namespace {
const QString kWrong = QStringLiteral("Wrong email or password. Use your Quillwick account.");

// One press of the sign-in button: what is typed, what the service answers, and what the card
// shows afterwards. A status of 0 marks rows where the form itself refuses and no request may go
// out.
struct LoginCase {
  const char* name;
  const char* email;
  const char* password;
  int status;
  std::string answer;
  const char* status_line;
  bool login_visible;
  const char* who;
};
class EmailSignInTest : public LauncherTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(EmailSignInTest, ShowsTheLineThePartGives) {
  const LoginCase& c = GetParam();
  ScriptedService svc([&](const httplib::Request& req, httplib::Response& res) {
    // Only the login answer varies by row. The project list is always empty, and any other
    // request, such as a token refresh, gets a 401.
    if (req.path == "/api/editor/auth/login") return reply(res, c.status, c.answer);
    if (req.path == "/api/projects") return reply(res, 200, R"({"projects":[]})");
    reply(res, 401, "{}");
  });
  auto l = make_launcher(svc.site());
  l->start();
  sign_in_with(*l, QString::fromUtf8(c.email), QString::fromUtf8(c.password));
  EXPECT_TRUE(status_becomes(*l, QString::fromUtf8(c.status_line), 5000)) << l->_status->text().toStdString();
  EXPECT_FALSE(l->busy);
  // The window isn't shown in this test, so isVisible() would be false throughout. isVisibleTo()
  // tells whether the box would appear along with its window.
  EXPECT_EQ(l->_login_box->isVisibleTo(l.get()), c.login_visible);
  EXPECT_EQ(l->_who->text(), QString::fromUtf8(c.who));
  // Without a request there is nothing recorded, so this returns before seen().at(0) below.
  if (c.status == 0) {
    EXPECT_EQ(svc.count("/api/editor/auth/login"), 0);
    return;
  }
  // Relies on the login being the first request: start() without a saved session must not send one
  // before it.
  const Json sent = jr::parse(svc.seen().at(0).body);
  EXPECT_EQ(jr::text(sent, "email"), QString::fromUtf8(c.email).trimmed());
  EXPECT_EQ(jr::text(sent, "password"), QString::fromUtf8(c.password));
  // An accepted sign-in stores its token in the background; waiting keeps that write from running
  // into the next test.
  cred::wait_for_writes(3000);
}

// A 500 gives the same line as a refused password. The two rows that answer 200 without a refresh
// token get past the login, so the address is shown, but the session can't go on and the login box
// stays with the expired line.
INSTANTIATE_TEST_SUITE_P(Table, EmailSignInTest, ::testing::Values(
    LoginCase{"blank_email", "   ", "pw", 0, "", "Email and password, both.", true, ""},
    LoginCase{"empty_password", "a@b", "", 0, "", "Email and password, both.", true, ""},
    LoginCase{"refused", "a@b", "bad", 401, R"({"error":"no"})", "Wrong email or password. Use your Quillwick account.", true, ""},
    LoginCase{"server_error", "a@b", "pw", 500, "<html>", "Wrong email or password. Use your Quillwick account.", true, ""},
    LoginCase{"list_answer_200", "a@b", "pw", 200, "[1]", "Session expired, sign in again.", true, "a@b"},
    LoginCase{"accepted_trimmed", "  ada@example.com ", " p w ", 200,
              R"({"idToken":"i","refreshToken":"r","expiresIn":"600"})", "", false, "ada@example.com"},
    LoginCase{"no_refresh_token", "a@b", "pw", 200, R"({"idToken":"i"})", "Session expired, sign in again.", true, "a@b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, EnterInThePasswordFieldSignsIn) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 401, "{}"); });
  auto l = make_launcher(svc.site());
  l->start();
  l->show();
  l->_email_edit->setText(QStringLiteral("a@b"));
  l->_pass_edit->setText(QStringLiteral("pw"));
  QTest::keyClick(l->_pass_edit, Qt::Key_Return);
  EXPECT_TRUE(status_becomes(*l, kWrong));
  // Exactly one: the Return key must not send the form twice.
  EXPECT_EQ(svc.count("/api/editor/auth/login"), 1);
  // A refused sign-in leaves the password in the field.
  EXPECT_EQ(l->_pass_edit->text(), u"pw");
}

TEST_F(LauncherTest, PressesWhileSigningInChangeNothing) {
  ScriptedService* svc_ptr = nullptr;
  ScriptedService svc([&](const httplib::Request&, httplib::Response& res) {
    svc_ptr->stall();
    reply(res, 401, "{}");
  });
  svc_ptr = &svc;
  auto l = make_launcher(svc.site());
  l->start();
  sign_in_with(*l, QStringLiteral("a@b"), QStringLiteral("pw"));
  // Waits until the login has reached the service and is held there, so that the presses below
  // fall in the middle of a running sign-in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return svc.count("/api/editor/auth/login") == 1; }, 3000));
  EXPECT_TRUE(l->busy);
  ASSERT_TRUE(click(l.get(), QStringLiteral("SIGN IN")));
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  // Gives the event loop time to carry out anything the presses might have started before the
  // counts are checked.
  QTest::qWait(100);
  EXPECT_EQ(l->_status->text(), u"Signing in...");
  // Counts requests of every kind, so one from the Google button would show up here too.
  EXPECT_EQ(svc.seen().size(), 1u);
  EXPECT_TRUE(browser->opened.empty());
  // Lets the held 401 go out; the first sign-in must still end normally after the ignored presses.
  svc.release();
  EXPECT_TRUE(status_becomes(*l, kWrong));
}

TEST_F(LauncherTest, PlainHttpSiteIsRefusedWithOneLine) {
  auto l = make_launcher(QStringLiteral("http://studio.example.com"));
  l->start();
  sign_in_with(*l, QStringLiteral("a@b"), QStringLiteral("pw"));
  // Checked without waiting, as the refusal has to be there when the click returns. The line names
  // just the host, not the whole address.
  EXPECT_EQ(l->_status->text(), u"Refused studio.example.com: sign-in needs an https address or this computer.");
  EXPECT_FALSE(l->busy);
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  // The Google button is held to the same rule and must not open a browser either.
  EXPECT_FALSE(l->busy);
  EXPECT_TRUE(browser->opened.empty());
}

// ---- link code ----

struct DeviceCase {
  const char* name;
  // Status and body of the answer to the request for a link code.
  int device_status;
  std::string device_answer;
  std::vector<std::pair<int, std::string>> claims;  // the last one repeats
  const char* status_line;                            // "%s" stands for nothing: exact text
  // An exact number, so polling that stops too early or carries on after an outcome fails the row.
  int expected_claims;
  const char* opened;  // nullptr: no browser launch; "SITE" prefix replaced
  const char* who;
  // When set, the test expects an empty status line and a hidden login box.
  bool signed_in;
};
class DeviceSignInTest : public LauncherTest, public ::testing::WithParamInterface<DeviceCase> {};

// The full waiting line for a code. With an empty code two spaces remain between "Code" and the
// dash.
std::string code_text(const char* code) {
  return std::string("Code ") + code + " — a browser tab has opened; sign in with Google there and approve the code.";
}

TEST_P(DeviceSignInTest, ClaimsUntilAnOutcome) {
  const DeviceCase& c = GetParam();
  // Atomic because the handler counts on a server thread while the test reads the total.
  std::atomic<int> claims{0};
  ScriptedService svc([&](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/api/editor/device") return reply(res, c.device_status, c.device_answer);
    if (req.path == "/api/editor/device/claim") {
      // The index stops at the last entry, so that entry repeats: with two claims scripted, the
      // calls get entries 0, 1, 1 and so on. The counter itself runs on and gives the true number
      // of calls.
      const size_t i = std::min<size_t>(claims++, c.claims.size() - 1);
      return reply(res, c.claims[i].first, c.claims[i].second);
    }
    if (req.path == "/api/projects") return reply(res, 200, R"({"projects":[]})");
    reply(res, 404, "{}");
  });
  auto l = make_launcher(svc.site());
  // A row may take 200 claims, so the pause between them is cut to 1 ms.
  l->claim_pause_ms = 1;
  l->start();
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  // The press has to set busy before click() returns; otherwise this wait would end before the
  // flow had started.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !l->busy; }, 20000));
  if (c.signed_in) {
    // The signed-in view can appear a little after busy clears, so it gets a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("Sign out")); }, 5000));
  }
  EXPECT_EQ(l->_status->text().toStdString(), c.signed_in ? "" : c.status_line);
  EXPECT_EQ(claims.load(), c.expected_claims);
  if (c.opened) {
    ASSERT_EQ(browser->opened.size(), 1u);
    // The service's port is chosen at run time, so the table writes SITE and the real address is
    // put in here.
    EXPECT_EQ(browser->opened[0].toString(), QString::fromUtf8(c.opened).replace(QStringLiteral("SITE"), svc.site()));
  } else {
    EXPECT_TRUE(browser->opened.empty());
  }
  EXPECT_EQ(l->_who->text(), QString::fromUtf8(c.who));
  EXPECT_EQ(l->_login_box->isVisibleTo(l.get()), !c.signed_in);
  // Each claim has to carry the secret from the device answer, not just the first one; requests to
  // other paths are passed over.
  for (const SeenRequest& s : svc.seen()) {
    if (s.target != "/api/editor/device/claim") continue;
    EXPECT_EQ(jr::str(jr::parse(s.body), "deviceSecret"), "sec-1");
  }
  cred::wait_for_writes(3000);
}

const std::string kDevice = R"({"userCode":"WXYZ-12","deviceSecret":"sec-1","linkUrl":"https://example.com/link?c=1"})";
const std::string kApproved = R"({"pending":false,"idToken":"i","refreshToken":"r","email":"g@example.com"})";

// Claiming goes on after a pending answer, after a 200 without a usable token and after a 500. It
// ends on a token, on 404 or 410, or after 200 tries. In "approved_after_pending" the first three
// answers decide nothing and the fourth signs in. An idToken of 5 isn't text, so that row claims
// again and meets the 404. A missing link, or one that isn't a web address, is replaced by the
// site's own /link page.
INSTANTIATE_TEST_SUITE_P(Table, DeviceSignInTest, ::testing::Values(
    DeviceCase{"device_refused", 500, "{}", {{200, "{}"}}, "Could not start Google sign-in. Try again in a minute.", 0, nullptr, "", false},
    DeviceCase{"approved_after_pending", 200, kDevice,
               {{200, R"({"pending":true})"}, {200, R"({"pending":false})"}, {500, "x"}, {200, kApproved}},
               "", 4, "https://example.com/link?c=1", "g@example.com", true},
    DeviceCase{"expired_404", 200, kDevice, {{404, "{}"}},
               "That link code expired. Press the Google button for a fresh one.", 1, "https://example.com/link?c=1", "", false},
    DeviceCase{"expired_410_later", 200, kDevice, {{200, R"({"pending":true})"}, {410, "{}"}},
               "That link code expired. Press the Google button for a fresh one.", 2, "https://example.com/link?c=1", "", false},
    DeviceCase{"always_500", 200, kDevice, {{500, "{}"}},
               "Sign-in timed out. Press the Google button to try again.", 200, "https://example.com/link?c=1", "", false},
    DeviceCase{"no_link_url_no_code", 200, R"({"deviceSecret":"sec-1"})", {{404, "{}"}},
               "That link code expired. Press the Google button for a fresh one.", 1, "SITE/link", "", false},
    DeviceCase{"link_url_not_a_web_page", 200, R"({"deviceSecret":"sec-1","linkUrl":"file:///etc/passwd"})", {{404, "{}"}},
               "That link code expired. Press the Google button for a fresh one.", 1, "SITE/link", "", false},
    DeviceCase{"approved_without_email", 200, kDevice, {{200, R"({"idToken":"i","refreshToken":"r"})"}},
               "", 1, "https://example.com/link?c=1", "", true},
    DeviceCase{"id_token_not_text", 200, kDevice, {{200, R"({"idToken":5})"}, {404, "{}"}},
               "That link code expired. Press the Google button for a fresh one.", 2, "https://example.com/link?c=1", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, WaitingLineShowsTheCodeAndNoSecret) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) {
    // The code holds markup to show that the line prints it letter for letter. There is no
    // linkUrl, so the browser gets the site's own page.
    if (req.path == "/api/editor/device") return reply(res, 200, R"({"userCode":"<b>AB-12</b>","deviceSecret":"sec-9"})");
    reply(res, 200, R"({"pending":true})");
  });
  auto l = make_launcher(svc.site());
  // A minute between claims keeps the flow in its waiting state for the whole test.
  l->claim_pause_ms = 60000;
  l->start();
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->opened.empty(); }, 5000));
  EXPECT_EQ(l->_status->text().toStdString(), code_text("<b>AB-12</b>"));
  // With plain text the label shows the tags as characters instead of rendering them.
  EXPECT_EQ(l->_status->textFormat(), Qt::PlainText);
  EXPECT_TRUE(l->busy);
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  QTest::qWait(50);
  // The second press falls while the flow is busy, so it must not ask for another code.
  EXPECT_EQ(svc.count("/api/editor/device"), 1);
}

// Without a userCode the flow still goes ahead; the line just has a gap where the code would be.
TEST_F(LauncherTest, WaitingLineWithoutCode) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) { reply(res, 200, R"({"deviceSecret":"s"})"); });
  auto l = make_launcher(svc.site());
  l->claim_pause_ms = 60000;
  l->start();
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->opened.empty(); }, 5000));
  EXPECT_EQ(l->_status->text().toStdString(), code_text(""));
}

}  // namespace
