// The real app killed after an edit, before any save; the game then changed through the service.
// Opened again, the editor asks which to keep, and both the recovered copy and the newer save
// survive whichever is chosen: one current, the other in the game's version history.
#include "e2e/e2e_harness.h"
#include "support/token_relay.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kMail = QStringLiteral("dana@example.com"), kPass = QStringLiteral("kill-pass");

struct Pick {
  const char* name;
  const char* button;   // the question's button pressed
  const char* current;  // the title the game then holds
  const char* status;   // how the status line begins
};

// The rows run one after another in one test: the app signs in through the one credential entry
// the real program uses, which two tests at once would share.
const Pick kPicks[] = {
    {"recoveredCopy", "KEEP MY RECOVERED COPY", "Survived the kill", "Your recovered copy is saved."},
    {"newerSave", "OPEN THE NEWER SAVE", "Changed elsewhere", "Opened the newer save."}};

class KilledApp : public EndToEnd {
 public:
  void run(const Pick& pick);
};

std::vector<std::string> kept_titles(const ServiceFixture& svc, const std::string& token, const QString& game) {
  const std::string path = "/api/projects/" + game.toStdString() + "/versions";
  const Json list = svc.call("GET", path, Json(), token).body;
  std::vector<std::string> titles;
  for (const Json& v : jr::list(list, "versions"))
    titles.push_back(jr::str(svc.call("GET", path + "/" + jr::str(v, "id"), Json(), token).body["def"], "title"));
  return titles;
}

bool holds(const std::vector<std::string>& titles, const std::string& t) {
  return std::find(titles.begin(), titles.end(), t) != titles.end();
}

void KilledApp::run(const Pick& pick) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  // Every call of both apps passes the relay, which notes the tokens the killed one held.
  TokenRelay relay(svc.port());
  // The same names as the app itself: one data folder, credential entry and recovery folder for both.
  QCoreApplication::setOrganizationName(QStringLiteral("RO Zodaro"));
  QCoreApplication::setApplicationName(QStringLiteral("Game Launcher"));
  ASSERT_TRUE(svc.add_user(kMail, kPass));
  auto l = started_on(relay.site());
  sign_in_with(*l, kMail, kPass);
  ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
  ASSERT_TRUE(cred::wait_for_writes(5000));
  const std::string token = svc.login(kMail, kPass);
  const QString game = jr::text(jr::list(svc.call("GET", "/api/projects", Json(), token).body, "projects").at(0), "id");
  const QString file = RecoveryStore(recovery::Key::of(relay.site(), kMail, game)).path();

  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), data_dir());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess app;
  app.setProcessEnvironment(env);
  app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  relay.record(true);
  app.start(QStringLiteral(GL_BUILD_DIR "/game-launcher"),
            {QStringLiteral("--"), QStringLiteral("--site=") + relay.site(), QStringLiteral("--open-game=") + game,
             QStringLiteral("--test-edit-title=Survived the kill")});
  ASSERT_TRUE(app.waitForStarted(5000));
  const bool kept = QTest::qWaitFor([&] { return QFile::exists(file); }, 20000);
  app.kill();  // SIGKILL: no close, no flush, no save
  app.waitForFinished(5000);
  relay.record(false);
  ASSERT_TRUE(kept) << "the app never kept its unsaved edit";

  QFile kept_file(file);
  ASSERT_TRUE(kept_file.open(QIODevice::ReadOnly));
  const QByteArray kept_text = kept_file.readAll();
  EXPECT_NE(kept_text.indexOf("Survived the kill"), -1);
  // What the killed app really held: the tokens the service handed it and the bearer it sent.
  ASSERT_GE(relay.bearers(), 1) << "the app made no bearer call: the check below would see nothing";
  const std::set<std::string> secrets = relay.secrets();
  ASSERT_GE(secrets.size(), 2u) << "an identity and a refresh token at least";
  for (const std::string& secret : secrets) EXPECT_EQ(kept_text.indexOf(QByteArray::fromStdString(secret)), -1);
  EXPECT_EQ(kept_text.indexOf(l->_refresh_token.toUtf8()), -1) << "nor the one it found stored";

  // Meanwhile the game is saved from elsewhere.
  ASSERT_EQ(svc.call("PUT", "/api/projects/" + game.toStdString(), {{"name", "Changed elsewhere"},
                                                                   {"def", {{"title", "Changed elsewhere"}}}},
                     token).status,
            200);

  ASSERT_TRUE(click(l->_list_box, QStringLiteral("Refresh")));
  Editor* opened = open_listed(*l, QStringLiteral("Changed elsewhere"));
  ASSERT_NE(opened, nullptr);
  Editor& ed = *opened;
  EXPECT_EQ(ed.model().question, EditorModel::Question::recovery);
  EXPECT_EQ(jr::str(ed.model().doc.def, "title"), "Changed elsewhere") << "nothing applied before the choice";
  EXPECT_FALSE(ed.model().doc.dirty());
  ASSERT_NE(ed.question_layer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(ed.question_layer, QString::fromUtf8(pick.button)) != nullptr; }, 2000));
  ASSERT_TRUE(click(ed.question_layer, QString::fromUtf8(pick.button)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return status_text(ed).startsWith(QString::fromUtf8(pick.status)); }, 10000))
      << status_text(ed).toStdString();
  EXPECT_EQ(ed.model().question, EditorModel::Question::none);
  EXPECT_FALSE(ed.model().doc.dirty());
  EXPECT_EQ(jr::str(ed.model().doc.def, "title"), pick.current);
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game.toStdString(), Json(), token).body["def"], "title"),
            pick.current);
  const std::vector<std::string> titles = kept_titles(svc, token, game);
  EXPECT_TRUE(holds(titles, "Survived the kill")) << "the recovered copy survives";
  EXPECT_TRUE(holds(titles, "Changed elsewhere")) << "the newer save survives";
  EXPECT_FALSE(QFile::exists(file)) << "the choice was made";

  // The editor goes on from there: its next save lands without a conflict.
  ASSERT_TRUE(title_edit(ed, QStringLiteral("After the choice")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(&ed, QStringLiteral("SAVE")) != nullptr; }, 2000));
  ASSERT_TRUE(click(&ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ed.model().doc.dirty(); }, 10000)) << status_text(ed).toStdString();
  EXPECT_EQ(ed.model().question, EditorModel::Question::none);
}

TEST_F(KilledApp, ReopensWithTheQuestionAndKeepsBothCopiesWhicheverIsChosen) {
  for (const Pick& pick : kPicks) {
    SCOPED_TRACE(pick.name);
    run(pick);
    if (HasFatalFailure()) return;
    cred::write_token(QString());
    cred::wait_for_writes(5000);
  }
}

}  // namespace
