// The smoke run as a whole process: the screenshot is the window's image, failures exit non-zero.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {
struct AppRun {
  // The app's own exit code, or -1 when the wait failed and -2 when it crashed, so neither can
  // pass for a success.
  int code;
  QString err;
};
AppRun run_app(const QStringList& switches) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Lets the app run and draw without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(GL_BUILD_DIR "/game-launcher"), QStringList{QStringLiteral("--")} + switches);
  // The wait also fails when the program cannot be started, so a missing binary is reported as
  // "timed out" too.
  if (!p.waitForFinished(30000)) {
    p.kill();
    return {-1, QStringLiteral("timed out")};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromLocal8Bit(p.readAllStandardError())};
}
// Allows a difference of 2 in each channel and ignores alpha: a red of 16 still matches 14, 17
// does not.
bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2;
}
}  // namespace

TEST(SmokeRun, WritesTheStartScreenAndExitsZero) {
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("s.png"));
  const AppRun r = run_app({QStringLiteral("--editor-smoke"), QStringLiteral("--shot=") + shot});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QImage img(shot);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(1280, 800));
  // Row 20 lies inside the 40 high top bar; the point below is inside the 372 wide side panel.
  EXPECT_TRUE(near(img.pixel(600, 20), qRgb(14, 10, 30))) << std::hex << img.pixel(600, 20);  // top bar BAR
  EXPECT_TRUE(near(img.pixel(200, 700), qRgb(18, 14, 41))) << std::hex << img.pixel(200, 700);  // side panel CARD
}

TEST(SmokeRun, BuildModeShowsRailShelfAndTheEmptyNotice) {
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("b.png"));
  const AppRun r = run_app({QStringLiteral("--editor-smoke"), QStringLiteral("--smoke-mode=build"), QStringLiteral("--shot=") + shot});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QImage img(shot);
  ASSERT_FALSE(img.isNull());
  // x 26 is the middle of the 52 wide rail, and y 300 lies between the tabs' end at 86 and the
  // shelf's start at 588.
  EXPECT_TRUE(near(img.pixel(26, 300), qRgb(14, 10, 30)));    // tool rail BAR
  EXPECT_TRUE(near(img.pixel(640, 700), qRgb(14, 10, 30)));   // bottom shelf BAR
  EXPECT_TRUE(near(img.pixel(666, 420), qRgb(27, 21, 56)));   // notice box CARD_2 over BG
}

TEST(SmokeRun, UnwritableShotPathFailsWithOneLine) {
  const AppRun r = run_app({QStringLiteral("--editor-smoke"), QStringLiteral("--shot=/nonexistent-dir/x/s.png")});
  EXPECT_NE(r.code, 0);
  // Other output on stderr is allowed; only lines that mention the screenshot are counted.
  const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("screenshot"));
  EXPECT_EQ(lines.size(), 1) << r.err.toStdString();
}
