// The real launcher against the real local service and a private keyring: sign in both ways,
// list and open games, come back, restart signed in, sign out.
#include "common/url.h"
#include "e2e/e2e_harness.h"
#include "zevador_edit/workspace/editor.h"

#include <QUrlQuery>

namespace {
// The editor's account label shows the part before the @, so a new address here also changes the
// "ann" expected further down.
const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("correct horse 7");

TEST_F(EndToEnd, EmailSignInListOpenCloseRestartSignOut) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  // The last argument gives the account two games, which is why the list must show "My first game"
  // and "My game 2" with exactly two EDIT buttons.
  ASSERT_TRUE(svc.add_user(kEmail, kPassword, 200, 2));
  {
    auto l = started(svc);
    EXPECT_EQ(l->_status->text(), u"Welcome. Sign in to edit your games.");
    sign_in_with(*l, kEmail, QStringLiteral("wrong password"));
    // Read with no wait: the message has to be set by the press itself, before the service has
    // answered.
    EXPECT_EQ(l->_status->text(), u"Signing in...");
    ASSERT_TRUE(status_becomes(*l, QStringLiteral("Wrong email or password. Use your Quillwick account.")));
    EXPECT_TRUE(l->_login_box->isVisible());
    // The address is typed with two leading spaces, yet the account line must show it without
    // them, so it has to be trimmed on the way in.
    sign_in_with(*l, QStringLiteral("  ") + kEmail, kPassword);
    ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
    EXPECT_TRUE(list_shows(*l, QStringLiteral("My game 2")));
    EXPECT_FALSE(l->_login_box->isVisible());
    EXPECT_EQ(l->_who->text(), kEmail);
    EXPECT_EQ(l->_status->text(), QString());
    EXPECT_EQ(count_buttons(l->_list_box, QStringLiteral("EDIT")), 2);

    ASSERT_TRUE(click(l->_list_box, QStringLiteral("EDIT")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor != nullptr; }, 10000));
    EXPECT_FALSE(l->_home->isVisible());
    EXPECT_EQ(l->_editor->findChild<QLabel*>(QStringLiteral("accountLabel"))->text(), u"ann");
    // Buttons added to a shown layout appear on the next pass of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button(l->_editor, QStringLiteral("◂ MY GAMES")); }, 5000));
    ASSERT_TRUE(click(l->_editor, QStringLiteral("◂ MY GAMES")));
    // Nothing was edited, so the home page and the loading message must be there as soon as the
    // click returns, with no save to wait for.
    EXPECT_TRUE(l->_home->isVisible());
    EXPECT_EQ(l->_status->text(), u"Loading your games...");
    // An empty status marks the end of the reload. A game's name alone would prove little here, as
    // it was listed before the editor opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->_status->text().isEmpty(); }, 10000));
    EXPECT_TRUE(list_shows(*l, QStringLiteral("My first game")));
    EXPECT_EQ(l->_editor, nullptr);
    // Keyring writes finish in the background. The next launcher reads what this one stored, so
    // the write has to land before this one is torn down.
    ASSERT_TRUE(cred::wait_for_writes(5000));
  }
  {
    // No sign-in this time: the stored token alone must hide the login box and name the account
    // before the game list arrives.
    auto again = started(svc);
    EXPECT_FALSE(again->_login_box->isVisible());
    EXPECT_EQ(again->_who->text(), kEmail);
    ASSERT_TRUE(list_shows(*again, QStringLiteral("My first game")));
    ASSERT_TRUE(click(again->_list_box, QStringLiteral("Sign out")));
    EXPECT_EQ(again->_status->text(), u"Signed out.");
    // Signing out must also reach the keyring before the third start, which could otherwise still
    // find the token and skip the login.
    ASSERT_TRUE(cred::wait_for_writes(5000));
  }
  auto after = started(svc);
  EXPECT_EQ(after->_status->text(), u"Welcome. Sign in to edit your games.");
  EXPECT_TRUE(after->_login_box->isVisible());
}

TEST_F(EndToEnd, LinkCodeApprovedThroughTheLinkPage) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(kEmail, kPassword));
  auto l = started(svc);
  // Set before the button is pressed, so that the short pause already holds for this sign-in and
  // the approval below is noticed quickly.
  l->claim_pause_ms = 200;
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->opened.empty(); }, 10000));
  const QUrl page = browser->opened.at(0);
  const QString code = QUrlQuery(page).queryItemValue(QStringLiteral("code"));
  ASSERT_FALSE(code.isEmpty()) << page.toString().toStdString();
  EXPECT_EQ(l->_status->text(), QStringLiteral("Code ") + code +
                                    QStringLiteral(" — a browser tab has opened; sign in with Google there and approve the code."));
  // The launcher stays busy for as long as the code waits for approval, and is free again once the
  // sign-in is through and the games are listed.
  EXPECT_TRUE(l->busy);
  // What the browser would do: load the page, then send its form.
  const ServiceReply form = svc.call("GET", (page.path() + u'?' + page.query()).toStdString());
  ASSERT_EQ(form.status, 200);
  // The values go into a form body, where a raw & or = would split a field and the spaces in the
  // password need escaping.
  const std::string fields = "code=" + url_segment(code).toStdString() + "&email=" + url_segment(kEmail).toStdString() +
                             "&password=" + url_segment(kPassword).toStdString();
  ASSERT_EQ(svc.call_raw("POST", "/link", fields, "application/x-www-form-urlencoded").status, 200);
  ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
  EXPECT_FALSE(l->busy);
  EXPECT_EQ(l->_who->text(), kEmail);
  EXPECT_EQ(l->email, kEmail);
  EXPECT_FALSE(l->_login_box->isVisible());
}

TEST_F(EndToEnd, LinkCodeThatExpiresEndsWithOneLine) {
  // Nobody approves this code. With so short a life and 400 ms between claims, a later claim meets
  // the expired code well within the 15 s allowed below.
  ServiceFixture svc({.device_ttl = 1});
  ASSERT_TRUE(svc.ok());
  auto l = started(svc);
  l->claim_pause_ms = 400;
  ASSERT_TRUE(click(l.get(), QStringLiteral("CONTINUE WITH GOOGLE")));
  EXPECT_TRUE(status_becomes(*l, QStringLiteral("That link code expired. Press the Google button for a fresh one."), 15000));
  // Expiry has to release the launcher and leave the login box up, or the fresh code the message
  // offers could not be asked for.
  EXPECT_FALSE(l->busy);
  EXPECT_TRUE(l->_login_box->isVisible());
}

// Identity tokens that are always inside the margin: every call refreshes, and the service rotates
// the refresh token each time, so the next start only works if each new one was stored.
TEST_F(EndToEnd, RotatedRefreshTokensAreStored) {
  ServiceFixture svc({.token_ttl = 30});
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(kEmail, kPassword));
  {
    auto l = started(svc);
    sign_in_with(*l, kEmail, kPassword);
    ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
    // Remembered so that the change can be seen: the list shows the same game before and after
    // Refresh and can't tell whether a new token came.
    const QString first = l->_refresh_token;
    ASSERT_TRUE(click(l->_list_box, QStringLiteral("Refresh")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->_refresh_token != first; }, 10000));
    ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
    // The service has already replaced the earlier token, so the restart below depends on the
    // newest one being in the keyring.
    ASSERT_TRUE(cred::wait_for_writes(5000));
  }
  auto again = started(svc);
  ASSERT_TRUE(list_shows(*again, QStringLiteral("My first game")));
  EXPECT_EQ(again->_status->text(), QString());
}

TEST_F(EndToEnd, StoredTokenTheServiceRefusesBringsTheLoginBack) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  // Written straight to the keyring, so the launcher starts as if an earlier run had signed in.
  cred::write_token(QStringLiteral("not-a-token-the-service-knows"));
  ASSERT_TRUE(cred::wait_for_writes(5000));
  auto l = started(svc);
  // A stored token is enough to hide the login at first; the box comes back when the service turns
  // the token down.
  EXPECT_FALSE(l->_login_box->isVisible());
  EXPECT_EQ(l->_status->text(), u"Loading your games...");
  EXPECT_TRUE(status_becomes(*l, QStringLiteral("Session expired, sign in again.")));
  EXPECT_TRUE(l->_login_box->isVisible());
  EXPECT_FALSE(l->_list_box->isVisible());
}

TEST_F(EndToEnd, HostileIdsStayInsideTheirSegment) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(kEmail, kPassword));
  auto l = started(svc);
  sign_in_with(*l, kEmail, kPassword);
  ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
  // Unescaped, "../projects" and "x/../../projects" would both resolve from /editor/ to /projects,
  // which answers a signed-in account with its game list. In "%2e%2e" the percent sign itself must
  // be escaped, or the id would be read as "..".
  for (const QString& id : {QStringLiteral("../projects"), QStringLiteral("x/../../projects"), QStringLiteral("%2e%2e")}) {
    const auto r = finish(l->_http(QStringLiteral("GET"), QStringLiteral("/editor/") + url_segment(id)));
    ASSERT_TRUE(r.has_value());
    EXPECT_NE(r->code, 200) << id.toStdString();
    // Checked beside the code, so a game list in the answer fails the test whatever status came
    // with it.
    EXPECT_FALSE(jr::at(r->data, "projects")) << id.toStdString();
  }
}

}  // namespace
