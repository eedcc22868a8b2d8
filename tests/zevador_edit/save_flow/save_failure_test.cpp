// A save that fails in any way says so, keeps every edit and the changed mark, and a later save
// to the service carries them all.
#include "zevador_edit/save_flow/save_harness.h"
#include "support/stall_server.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QTcpServer>

namespace {

// One test runs once for each way a save can fail: a token the service turns down, another
// account's token, an error answer, a closed port, and an answer that never comes or never
// finishes. Each run opens the game on the real service, edits it, and only then swaps the token
// or the site, so that the save alone meets the fault. It then puts both back and saves again to
// show that nothing was lost. A separate test checks how a game id is fitted into the save's
// address.
enum class World { bad_token, other_account, server_error, refused, hangs, trickles };

struct FailCase {
  const char* name;
  World world;
  const char* text;
};

// The last three cases get no complete HTTP answer, so they share status 0 in the text; the first
// three show the status the server gave.
const FailCase kCases[] = {
    {"answer401", World::bad_token, "Save failed (401)."},
    {"answer404", World::other_account, "Save failed (404)."},
    {"answer500", World::server_error, "Save failed (500)."},
    {"refused", World::refused, "Save failed (0)."},
    {"neverAnswers", World::hangs, "Save failed (0)."},
    {"tricklesPastTheLimit", World::trickles, "Save failed (0)."},
};

class SaveFailure : public SaveFlowTest, public ::testing::WithParamInterface<FailCase> {};

// Listening without naming a port lets the system pick a free one; once the probe is closed,
// nothing listens there and a connection is refused.
QString closed_port_site() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

TEST_P(SaveFailure, KeepsEveryEditAndALaterSaveCarriesThem) {
  const FailCase c = GetParam();
  StallServer stall;
  stall.put_answer = c.world == World::hangs      ? StallServer::Answer{StallServer::Kind::hang}
                     : c.world == World::trickles ? StallServer::Answer{StallServer::Kind::trickle, 200}
                                                  : StallServer::Answer{StallServer::Kind::status, 500};
  auto l = signed_in(svc.site());
  Editor* ed = open_game(*l, game);
  ASSERT_NE(ed, nullptr);
  // Kept short so that the hanging and trickling cases end well inside the 5000 ms checked below.
  ed->model().save_timeout_ms = 700;
  retitle(*ed, QStringLiteral("Kept through failure"));
  ed->model().doc.def["mine"] = "unknown key";
  // The key above was written straight into def, past the document's methods, so the change is
  // reported here.
  ed->model().doc.touch();

  if (c.world == World::bad_token) l->_id_token = QStringLiteral("not-a-token");
  if (c.world == World::other_account) {
    ASSERT_TRUE(svc.add_user(QStringLiteral("bob@example.com"), QStringLiteral("bob-pass")));
    // This token is valid but belongs to an account that does not own the game, hence 404 and not
    // 401.
    l->_id_token = QString::fromStdString(svc.login(QStringLiteral("bob@example.com"), QStringLiteral("bob-pass")));
  }
  if (c.world == World::server_error || c.world == World::hangs || c.world == World::trickles) set_site(stall.site());
  if (c.world == World::refused) set_site(closed_port_site());

  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(save_now(*ed));
  // A trickling answer keeps sending bytes, so a timer restarted by each arrival would not end it
  // in time.
  EXPECT_LT(clock.elapsed(), 5000) << "the limit is on the whole request";
  EXPECT_EQ(status_text(*ed), unsaved(QString::fromLatin1(c.text)));
  EXPECT_TRUE(ed->model().doc.dirty());
  EXPECT_FALSE(ed->model().busy);
  EXPECT_EQ(jr::str(ed->model().doc.def, "title"), "Kept through failure");
  EXPECT_NE(jr::str(served(game)["def"], "title"), "Kept through failure");

  // The service is back: the next save carries everything.
  set_site(svc.site());
  l->_id_token = id_token;
  ASSERT_TRUE(save_now(*ed));
  EXPECT_EQ(status_text(*ed), u"Saved and synced to your game page.");
  EXPECT_FALSE(ed->model().doc.dirty());
  const Json back = served(game);
  EXPECT_EQ(back["def"], ed->model().doc.def);
  EXPECT_EQ(jr::str(back["def"], "mine"), "unknown key");
}

INSTANTIATE_TEST_SUITE_P(Worlds, SaveFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFlowTest, GameIdIsOneEscapedPathSegment) {
  StallServer stall;
  auto l = signed_in(stall.site());
  Json payload = served(game);
  // Left unescaped, "/api/projects/../shop?x=1" would resolve to "/api/shop" with a query.
  l->_open_editor_data(QStringLiteral("../shop?x=1"), payload);
  Editor& ed = *l->_editor;
  retitle(ed, QStringLiteral("Escaped"));
  ASSERT_TRUE(save_now(ed));
  // Escaped, the id stays inside /projects/ and reaches the stall server's save route.
  EXPECT_EQ(stall.puts(), 1);
  EXPECT_EQ(status_text(ed), u"Saved and synced to your game page.");
  // Percent-encoding leaves dots as they are, so escaping cannot make ".." an ordinary segment.
  // The save has to fail before anything is sent, which is why the count stays at 1.
  ed.model().doc.project_id = QStringLiteral("..");
  retitle(ed, QStringLiteral("Dots"));
  ASSERT_TRUE(save_now(ed));
  EXPECT_EQ(stall.puts(), 1);
  EXPECT_EQ(status_text(ed), unsaved(QStringLiteral("Save failed. Check the connection.")));
}

}  // namespace
