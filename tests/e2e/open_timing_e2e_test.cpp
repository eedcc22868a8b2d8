// The opening figure's switch: the real app, signed in from a session file, opens a game from the
// list, prints the time from the press to the editor's first frame with the longest stall, and quits.
#include "support/service_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Runs the built app as a separate process and checks the timing line it prints. The test signs in
// through the service, writes the refresh token into a session file under a temporary home, and
// points the child's environment there, so the app starts signed in and apart from the user's own
// data. The file has to be written and closed before the process starts, and the game's id is
// fetched first because it goes on the command line.
TEST(OpenTiming, PrintsTheOpeningOfAGameAndQuits) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(QStringLiteral("olga@example.com"), QStringLiteral("olga-pass")));
  const ServiceReply login =
      svc.call("POST", "/api/editor/auth/login", {{"email", "olga@example.com"}, {"password", "olga-pass"}});
  ASSERT_EQ(login.status, 200);
  const std::string token = jr::str(login.body, "idToken");
  const std::string game = jr::str(jr::list(svc.call("GET", "/api/projects", Json(), token).body, "projects").at(0), "id");

  QTemporaryDir home;
  // The app finds its data folder from XDG_DATA_HOME followed by its organization and application
  // names, so this path has to agree with the variable set below.
  const QString data = home.filePath(QStringLiteral("data/RO Zodaro/Game Launcher"));
  ASSERT_TRUE(QDir().mkpath(data));
  QFile session(data + QStringLiteral("/zevador-session.json"));
  ASSERT_TRUE(session.open(QIODevice::WriteOnly));
  session.write(QByteArray::fromStdString(
      jr::dump(Json{{"email", "olga@example.com"}, {"refreshToken", jr::str(login.body, "refreshToken")}})));
  // Closing flushes the buffered token to disk; the app could otherwise read an empty file.
  session.close();

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // No credential store: the session file's token is the one used.
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
  env.insert(QStringLiteral("GL_OPEN_PAINT"), QStringLiteral("1"));
  QProcess app;
  app.setProcessEnvironment(env);
  app.start(QStringLiteral(GL_BUILD_DIR "/game-launcher"),
            {QStringLiteral("--"), QStringLiteral("--site=") + svc.site(), QStringLiteral("--open-game=") + QString::fromStdString(game)});
  ASSERT_TRUE(app.waitForFinished(30000)) << "the app did not quit by itself";
  EXPECT_EQ(app.exitCode(), 0);
  const QString err = QString::fromUtf8(app.readAllStandardError());
  // Multiline matching lets ^ and $ fit a single line, so other messages on standard error do not
  // spoil the match.
  const QRegularExpression line(QStringLiteral(R"(^open: (\d+\.\d) ms to the first frame, longest stall (\d+\.\d) ms$)"),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = line.match(err);
  ASSERT_TRUE(m.hasMatch()) << err.toStdString();
  // The longest stall is part of the measured time, so it can equal the total but not exceed it.
  EXPECT_LE(m.captured(2).toDouble(), m.captured(1).toDouble()) << "a stall within the opening";
}
}  // namespace
