// The game list and opening a game, against scripted answers: rows, footer, failures, hostile ids, busy.
#include "common/url.h"
#include "launcher/credential_store.h"
#include "launcher_harness.h"
#include "scripted_service.h"
#include "zevador_edit/workspace/editor.h"

#include <QStandardPaths>

namespace {
// Ids run from g0 and names from Game 0. Even positions are published, so Game 0 is live and Game
// 9 is a draft.
Json games(int n) {
  Json list = Json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"id", "g" + std::to_string(i)}, {"name", "Game " + std::to_string(i)}, {"published", i % 2 == 0}});
  return list;
}

// Shown, and drawn as its own characters: plain text, as wide as its widest line.
bool has_label(QWidget* box, const QString& text) {
  for (QLabel* l : box->findChildren<QLabel*>()) {
    // Visibility is asked relative to the box, because most tests here never show the window and
    // isVisible() would then be false.
    if (!l->isVisibleTo(box) || l->text() != text) continue;
    int widest = 0;
    // Measured line by line, since a label breaks at newlines. A size hint narrower than the
    // widest line would mean that the text gets cut or wrapped.
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
    return l->textFormat() == Qt::PlainText && l->sizeHint().width() >= widest;
  }
  return false;
}

// Signed in with a held refresh token, as a stored session would leave it.
std::unique_ptr<Launcher> signed_in_launcher(LauncherTest& t, const ScriptedService& svc) {
  auto l = t.make_launcher(svc.site());
  l->start();
  // The account is set after start() has run. No identity token is given, so the first load has to
  // refresh and then carries id-1.
  l->email = QStringLiteral("ada@example.com");
  l->_refresh_token = QStringLiteral("r1");
  return l;
}

// Gives the refresh its token and every other path the given body, so one handler can serve a
// whole sign-in and load.
std::string refresh_then(const httplib::Request& req, const std::string& projects_body) {
  return req.path == "/api/editor/auth/refresh" ? R"({"idToken":"id-1","expiresIn":3600})" : projects_body;
}

struct ListCase {
  const char* name;
  int status;
  std::string body;
  // Counts EDIT buttons, one for each game shown.
  int rows;
  // Refresh and Sign out are expected together or not at all.
  bool footer;
  const char* status_line;
  std::vector<const char*> labels;
};
class GameListTest : public LauncherTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(GameListTest, RebuildsTheListBox) {
  const ListCase& c = GetParam();
  ScriptedService svc([&](const httplib::Request& req, httplib::Response& res) {
    // The case's status applies to the list request only. The refresh before it still succeeds, so
    // server_error tests the list and not the session.
    reply(res, req.path == "/api/projects" ? c.status : 200, refresh_then(req, c.body));
  });
  auto l = signed_in_launcher(*this, svc);
  l->_load_projects();
  // Read before the event loop runs again, so the line must be set by the call itself and not by
  // the answer.
  EXPECT_EQ(l->_status->text(), u"Loading your games...");
  // The box is shown after a failure as well, which makes it the end signal for every row of the
  // table.
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_list_box->isVisibleTo(l.get()); }, 5000));
  EXPECT_EQ(l->_status->text().toStdString(), c.status_line);
  EXPECT_EQ(count_buttons(l->_list_box, QStringLiteral("EDIT")), c.rows);
  EXPECT_EQ(button(l->_list_box, QStringLiteral("Refresh")) != nullptr, c.footer);
  EXPECT_EQ(button(l->_list_box, QStringLiteral("Sign out")) != nullptr, c.footer);
  for (const char* text : c.labels) EXPECT_TRUE(has_label(l->_list_box, QString::fromUtf8(text))) << text;
  // The list request is the last one seen, and it must carry the token that the refresh has just
  // handed out.
  EXPECT_EQ(svc.seen().back().header("Authorization"), "Bearer id-1");
}

// The table keeps c_str() pointers into this string, so it has to outlive the table; a temporary
// would leave them dangling.
const std::string kEmptyText = "No games yet. Start one at 127.0.0.1,\nthen open it here to build.";

// Twelve games give ten rows. A missing list, one that is not an array and a body that is not JSON
// all read as no games, footer included. A 500 shows no rows even though its body names a game. A
// game without a name is Untitled, and without a published flag it is a draft.
INSTANTIATE_TEST_SUITE_P(Table, GameListTest, ::testing::Values(
    ListCase{"twelve_games", 200, Json{{"projects", games(12)}}.dump(), 10, true, "", {"Game 0", "Live", "Game 9", "Draft"}},
    ListCase{"no_games", 200, R"({"projects":[]})", 0, true, "", {kEmptyText.c_str()}},
    ListCase{"projects_missing", 200, R"({})", 0, true, "", {kEmptyText.c_str()}},
    ListCase{"projects_not_a_list", 200, R"({"projects":{"id":"x"}})", 0, true, "", {kEmptyText.c_str()}},
    ListCase{"defaults", 200, R"({"projects":[{"id":"a"},{"id":"b","name":"<b>Bold</b>","published":true}]})", 2, true, "",
             {"Untitled", "Draft", "<b>Bold</b>", "Live"}},
    ListCase{"server_error", 500, R"({"projects":[{"id":"a"}]})", 0, false, "Could not load your games. Try again in a minute.", {}},
    ListCase{"not_json", 200, "<html>", 0, true, "", {kEmptyText.c_str()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, RefusedRefreshBringsTheLoginBoxBack) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 401, "{}"); });
  auto l = signed_in_launcher(*this, svc);
  // Hidden by hand, so that finding it visible later proves the refused refresh brought it back.
  l->_login_box->hide();
  l->_load_projects();
  EXPECT_TRUE(status_becomes(*l, QStringLiteral("Session expired, sign in again.")));
  EXPECT_TRUE(l->_login_box->isVisibleTo(l.get()));
  EXPECT_FALSE(l->_list_box->isVisibleTo(l.get()));
  EXPECT_EQ(svc.count("/api/projects"), 0);
}

struct OpenCase {
  const char* name;
  // Handed out by the scripted game list, so it reaches the launcher the way a service's own id
  // would.
  const char* id;
  const char* target;  // nullptr: no request for the payload
  bool opens;
};
class OpenGameTest : public LauncherTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenGameTest, IdStaysOneSegment) {
  const OpenCase& c = GetParam();
  ScriptedService svc([&](const httplib::Request& req, httplib::Response& res) {
    // The path is decoded while the target is as sent. Matching the target means only the exact
    // text /api/editor/g-1 gets a game; an id that changed the address gets a 404.
    if (req.path.rfind("/api/editor/", 0) == 0 && req.path != "/api/editor/auth/refresh")
      return reply(res, req.target == std::string("/api/editor/g-1") ? 200 : 404, R"({"def":{"name":"One"}})");
    reply(res, 200, refresh_then(req, Json{{"projects", {{{"id", c.id}, {"name", "Hostile"}}}}}.dump()));
  });
  auto l = signed_in_launcher(*this, svc);
  l->_load_projects();
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("EDIT")); }, 5000));
  ASSERT_TRUE(click(l.get(), QStringLiteral("EDIT")));
  // Without a request to wait for, the failure line follows at once.
  if (c.target) {
    EXPECT_EQ(l->_status->text(), u"Opening build mode...");
  }
  // busy falls on success and on failure alike, so one wait serves every row.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !l->busy; }, 5000));
  EXPECT_EQ(l->_editor != nullptr, c.opens);
  // Collected from the raw targets, because decoded paths would hide whether the id was escaped.
  std::vector<std::string> payload_targets;
  for (const SeenRequest& s : svc.seen())
    if (s.target.rfind("/api/editor/", 0) == 0 && s.target != "/api/editor/auth/refresh") payload_targets.push_back(s.target);
  // Comparing the whole list also proves that the payload was asked for exactly once.
  if (c.target) EXPECT_EQ(payload_targets, std::vector<std::string>{c.target});
  else EXPECT_TRUE(payload_targets.empty());
  EXPECT_EQ(l->_status->text(), c.opens ? QString() : QStringLiteral("Could not open that game."));
}

// Slash, question mark, equals sign and hash are escaped, so g-1?x=1#y travels as g-1%3Fx%3D1%23y.
// Two dots hold nothing to escape yet would still climb a level, and an empty id names no game, so
// neither is sent.
INSTANTIATE_TEST_SUITE_P(Table, OpenGameTest, ::testing::Values(
    OpenCase{"plain", "g-1", "/api/editor/g-1", true},
    OpenCase{"climbs_up", "../projects", "/api/editor/..%2Fprojects", false},
    OpenCase{"query", "g-1?x=1#y", "/api/editor/g-1%3Fx%3D1%23y", false},
    OpenCase{"dot_dot", "..", nullptr, false},
    OpenCase{"empty", "", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, TwoEditPressesOpenOneEditor) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) {
    reply(res, 200, refresh_then(req, req.path == "/api/projects" ? Json{{"projects", games(3)}}.dump() : "{}"));
  });
  auto l = signed_in_launcher(*this, svc);
  // Really shown, unlike in the tests above, because the last checks use isVisible(), which needs
  // the whole window on screen.
  l->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(l.get()));
  l->_load_projects();
  ASSERT_TRUE(QTest::qWaitFor([&] { return count_buttons(l.get(), QStringLiteral("EDIT")) == 3; }, 5000));
  const auto edits = l->_list_box->findChildren<QPushButton*>();
  // The list box also holds the footer's buttons, so only those reading EDIT are kept.
  std::vector<QPushButton*> edit_buttons;
  for (QPushButton* b : edits)
    if (b->text() == u"EDIT") edit_buttons.push_back(b);
  // Twice on one game and once on another, with no wait in between: the later presses arrive while
  // the first opening is under way and must be dropped.
  QTest::mouseClick(edit_buttons[0], Qt::LeftButton);
  QTest::mouseClick(edit_buttons[0], Qt::LeftButton);
  QTest::mouseClick(edit_buttons[1], Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor != nullptr; }, 5000));
  // Leaves time for a second editor to turn up before they are counted.
  QTest::qWait(100);
  EXPECT_EQ(l->findChildren<Editor*>().size(), 1);
  int payloads = 0;
  // The prefix matches g0 to g2 but not auth/refresh, so only payload requests are added up.
  for (const SeenRequest& s : svc.seen()) payloads += s.target.rfind("/api/editor/g", 0) == 0;
  EXPECT_EQ(payloads, 1);
  EXPECT_FALSE(l->_home->isVisible());
  EXPECT_TRUE(l->_editor->isVisible());
}

TEST_F(LauncherTest, OpeningFailsWithOneLine) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/api/editor/g0") return reply(res, 500, "{}");
    reply(res, 200, refresh_then(req, Json{{"projects", games(1)}}.dump()));
  });
  auto l = signed_in_launcher(*this, svc);
  l->_load_projects();
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("EDIT")); }, 5000));
  ASSERT_TRUE(click(l.get(), QStringLiteral("EDIT")));
  EXPECT_TRUE(status_becomes(*l, QStringLiteral("Could not open that game.")));
  EXPECT_FALSE(l->busy);
  EXPECT_EQ(l->_editor, nullptr);
  // The row survives the failure, so the game can be tried again without reloading the list.
  EXPECT_EQ(count_buttons(l->_list_box, QStringLiteral("EDIT")), 1);
}

TEST_F(LauncherTest, SignOutEmptiesTheAccountAndTheStore) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) {
    reply(res, 200, refresh_then(req, Json{{"projects", games(1)}}.dump()));
  });
  auto l = signed_in_launcher(*this, svc);
  // Saves the session first, so the empty store and blank email found below are the work of
  // signing out.
  l->_save_session();
  l->_load_projects();
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("Sign out")); }, 5000));
  ASSERT_TRUE(click(l.get(), QStringLiteral("Sign out")));
  EXPECT_EQ(l->_status->text(), u"Signed out.");
  EXPECT_TRUE(l->email.isEmpty() && l->_refresh_token.isEmpty() && l->_id_token.isEmpty());
  EXPECT_TRUE(l->_login_box->isVisibleTo(l.get()));
  EXPECT_FALSE(l->_list_box->isVisibleTo(l.get()));
  EXPECT_TRUE(l->_who->text().isEmpty());
  // The store is written in the background. Reading it before the writes end could still find the
  // old token.
  ASSERT_TRUE(cred::wait_for_writes(5000));
  EXPECT_TRUE(cred::read_token(5000).token.isEmpty());
  QFile f(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/zevador-session.json"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file stays, with a blank email and no other field.
  EXPECT_EQ(f.readAll(), QByteArray(R"({"email":""})"));
  // Uses the same data folder and store entry as the first launcher, so it starts from what
  // signing out left behind.
  auto next_run = make_launcher(svc.site());
  next_run->start();
  EXPECT_EQ(next_run->_status->text(), u"Welcome. Sign in to edit your games.");
}

}  // namespace
