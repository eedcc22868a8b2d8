// The real app killed after an edit, before any save: opened again on that game, the edit is back,
// marked as changed.
#include "e2e/e2e_harness.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/frame_probe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kMail = QStringLiteral("dana@example.com"), kPass = QStringLiteral("kill-pass");

TEST_F(EndToEnd, KilledAppReopensTheGameWithTheEditMarkedChanged) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  // The same names as the app itself: one data folder, credential entry and recovery folder for both.
  QCoreApplication::setOrganizationName(QStringLiteral("RO Zodaro"));
  QCoreApplication::setApplicationName(QStringLiteral("Game Launcher"));
  auto l = signed_in_as(svc, kMail, kPass);
  ASSERT_TRUE(list_shows(*l, QStringLiteral("My first game")));
  ASSERT_TRUE(cred::wait_for_writes(5000));
  const std::string token = svc.login(kMail, kPass);
  const QString game = jr::text(jr::list(svc.call("GET", "/api/projects", Json(), token).body, "projects").at(0), "id");
  const QString file = RecoveryStore(recovery::Key::of(svc.site(), kMail, game)).path();

  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), data_dir());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess app;
  app.setProcessEnvironment(env);
  app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  app.start(QStringLiteral(GL_BUILD_DIR "/game-launcher"),
            {QStringLiteral("--"), QStringLiteral("--site=") + svc.site(), QStringLiteral("--open-game=") + game,
             QStringLiteral("--test-edit-title=Survived the kill")});
  ASSERT_TRUE(app.waitForStarted(5000));
  const bool kept = QTest::qWaitFor([&] { return QFile::exists(file); }, 20000);
  app.kill();  // SIGKILL: no close, no flush, no save
  app.waitForFinished(5000);
  ASSERT_TRUE(kept) << "the app never kept its unsaved edit";
  EXPECT_NE(jr::str(svc.call("GET", "/api/editor/" + game.toStdString(), Json(), token).body["def"], "title"),
            "Survived the kill");
  QFile kept_file(file);
  ASSERT_TRUE(kept_file.open(QIODevice::ReadOnly));
  const QByteArray kept_text = kept_file.readAll();
  EXPECT_NE(kept_text.indexOf("Survived the kill"), -1);
  EXPECT_EQ(kept_text.indexOf(QByteArray::fromStdString(token)), -1);
  EXPECT_EQ(kept_text.indexOf(l->_refresh_token.toUtf8()), -1);

  QLabel* name = listed(*l, QStringLiteral("My first game"));
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(click(name->parentWidget(), QStringLiteral("EDIT")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->_editor != nullptr; }, 10000));
  Editor& ed = *l->_editor;
  EXPECT_EQ(jr::str(ed.model().doc.def, "title"), "Survived the kill");
  EXPECT_TRUE(ed.model().doc.dirty());
  const QString status = status_text(ed);
  EXPECT_TRUE(status.startsWith(u"Recovered unsaved changes from ") && status.endsWith(u". SAVE keeps them."))
      << status.toStdString();

  ASSERT_TRUE(QTest::qWaitFor([&] { return button(&ed, QStringLiteral("SAVE")) != nullptr; }, 2000));
  ASSERT_TRUE(click(&ed, QStringLiteral("SAVE")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ed.model().doc.dirty(); }, 10000));
  EXPECT_EQ(jr::str(svc.call("GET", "/api/editor/" + game.toStdString(), Json(), token).body["def"], "title"),
            "Survived the kill");
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
