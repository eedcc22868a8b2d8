// The /link page in a real headless Chromium: the launcher starts its link sign-in against the
// service, the browser types the code it shows into the page and approves it after signing in
// there, and the launcher's device flow ends signed in.
#include "browser/chromium.h"
#include "e2e/e2e_harness.h"

#include <QRegularExpression>

namespace {
const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("correct horse 7");

Chromium* chrome = nullptr;

class Shared : public ::testing::Environment {
 public:
  void SetUp() override { chrome = new Chromium(); }
  void TearDown() override { delete chrome; }
};
const auto* const kShared = ::testing::AddGlobalTestEnvironment(new Shared);

class LinkPage : public EndToEnd {
 protected:
  void SetUp() override {
    if (!chrome->ok()) GTEST_SKIP() << "the browser cannot start here: " << chrome->why().toStdString();
    EndToEnd::SetUp();
    chrome->console_errors();
  }
  void TearDown() override {
    if (!chrome->ok()) return;
    EndToEnd::TearDown();
    // A refusal is the form's page again under a 4xx status, which the console notes as a failed
    // load of the page itself; anything else is an error.
    static const QRegularExpression refusal(QStringLiteral("^http://127\\.0\\.0\\.1:\\d+/link - Failed to load "
                                                           "resource: the server responded with a status of 4\\d\\d "));
    for (const std::string& e : chrome->console_errors())
      if (!refusal.match(QString::fromStdString(e)).hasMatch()) ADD_FAILURE() << "console: " << e;
  }
  // A launcher on svc that has begun its link sign-in, and the code its status line shows.
  std::unique_ptr<Launcher> linking(const ServiceFixture& svc, int pause_ms, QString& code) {
    static const QRegularExpression shown(QStringLiteral("^Code (\\S+) — "));
    auto l = started(svc);
    l->claim_pause_ms = pause_ms;
    EXPECT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
    (void)QTest::qWaitFor([&] { return !(code = shown.match(l->_status->text()).captured(1)).isEmpty(); }, 10000);
    return l;
  }
  // Opens the link page as a person would and sends it the code and an account.
  static void approve_in_browser(const ServiceFixture& svc, const QString& code, const QString& password) {
    ASSERT_TRUE(chrome->open(svc.site() + QStringLiteral("/link"))) << chrome->why().toStdString();
    ASSERT_TRUE(chrome->type(QStringLiteral("#code"), code));
    ASSERT_TRUE(chrome->type(QStringLiteral("#email"), kEmail));
    ASSERT_TRUE(chrome->type(QStringLiteral("#password"), password));
    ASSERT_TRUE(chrome->click(QStringLiteral("button[type=submit]"))) << chrome->why().toStdString();
  }
  static bool page_says(const QString& css, const QString& text) {
    return QTest::qWaitFor([&] { return chrome->text(css) == text; }, 10000);
  }
};

TEST_F(LinkPage, TheCodeTheAppShowsIsApprovedInTheBrowserAndTheAppIsSignedIn) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(kEmail, kPassword));
  QString code;
  auto l = linking(svc, 200, code);
  ASSERT_FALSE(code.isEmpty()) << l->_status->text().toStdString();
  ASSERT_FALSE(browser->opened.empty());
  EXPECT_EQ(browser->opened.at(0).path(), u"/link");

  approve_in_browser(svc, code.toLower(), QStringLiteral("wrong password"));
  EXPECT_TRUE(page_says(QStringLiteral(".msg"), QStringLiteral("Wrong email or password.")));
  EXPECT_TRUE(l->busy) << "a refused approval leaves the app waiting";
  approve_in_browser(svc, code.toLower(), kPassword);
  EXPECT_TRUE(page_says(QStringLiteral("h1"), QStringLiteral("Approved")));
  ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
  EXPECT_EQ(l->email, kEmail);
  EXPECT_EQ(l->_who->text(), kEmail);
  EXPECT_FALSE(l->busy);
  EXPECT_FALSE(l->_login_box->isVisible());
}

TEST_F(LinkPage, AWrongCodeIsRefused) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(kEmail, kPassword));
  for (const QString& wrong : {QStringLiteral("ZZZZ-ZZZZ"), QStringLiteral("<b>1</b>")}) {
    approve_in_browser(svc, wrong, kPassword);
    EXPECT_TRUE(page_says(QStringLiteral(".msg"), QStringLiteral("That code is not known. Check it in the Game Launcher.")))
        << wrong.toStdString() << ": " << chrome->text(QStringLiteral(".msg")).toStdString();
  }
}

TEST_F(LinkPage, AnExpiredCodeIsRefused) {
  ServiceFixture svc({.device_ttl = 1});
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(kEmail, kPassword));
  QString code;
  auto l = linking(svc, 400, code);
  ASSERT_FALSE(code.isEmpty());
  ASSERT_TRUE(status_becomes(*l, QStringLiteral("That link code expired. Press the Google button for a fresh one."), 15000));
  approve_in_browser(svc, code, kPassword);
  EXPECT_TRUE(page_says(QStringLiteral(".msg"), QStringLiteral("That code has expired. Ask the Game Launcher for a fresh one.")));
  EXPECT_TRUE(l->email.isEmpty());
}
}  // namespace
