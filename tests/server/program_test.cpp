// The program itself: command line, demo start, adding accounts, answers to bad requests.
#include "server/service_world.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// The code stays -1 and both texts stay empty when the process has not ended within the wait in
// run, so a hang cannot pass for exit code 0, 1 or 2.
struct Finished {
  int code = -1;
  QString out, err;
};

// Runs the service program once to its end. The input is written up front and the output is read
// after the exit, so this suits short runs; a start that keeps serving needs its own loop, as in
// the demo test below.
Finished run(const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  p.start(ServiceFixture::program(), args);
  p.waitForStarted(5000);
  p.write(input);
  // Closing the channel gives the program end of file on standard input; without it, a program
  // that reads to the end would wait until the timeout.
  p.closeWriteChannel();
  Finished r;
  if (!p.waitForFinished(20000)) return r;
  r.code = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

TEST(Program, AddUserReadsThePasswordFromStandardInput) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  // The address is added in mixed case and the logins below use lower case, so both spellings have
  // to reach the same account.
  const QStringList args = {"--db", svc.db_path(), "--cheap-hash", "--add-user", "Cleo@Example.com"};
  Finished first = run(args, "correct horse\n");
  EXPECT_EQ(first.code, 0) << first.err.toStdString();
  EXPECT_FALSE(first.out.contains("correct horse"));
  EXPECT_NE(run(args, "another\n").code, 0) << "an account is added once";
  EXPECT_NE(run({"--db", svc.db_path(), "--add-user", "x@example.com"}, "").code, 0) << "no empty password";
  EXPECT_FALSE(svc.login("cleo@example.com", "correct horse").empty());
  // The refused second run must also leave the stored password alone, so its password does not
  // sign in.
  EXPECT_TRUE(svc.login("cleo@example.com", "another").empty());
}

TEST(Program, BadCommandLinesExplainThemselves) {
  // One case for each kind of mistake: no --db at all, a port that is not a number, and an unknown
  // option.
  for (const QStringList& args : {QStringList{"--port", "8787"}, QStringList{"--db", "x.db", "--port", "http"},
                                  QStringList{"--db", "x.db", "--frobnicate"}}) {
    Finished r = run(args);
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("usage:"));
  }
}

TEST(Program, ADatabaseOfANewerProgramIsRefusedWithOneLine) {
  QTemporaryDir dir;
  const QString db = dir.filePath("s.db");
  // The program creates the database itself, so the version number changed below is the one thing
  // that differs from a usable file.
  ASSERT_EQ(run({"--db", db, "--cheap-hash", "--add-user", "a@example.com"}, "pw\n").code, 0);
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.toUtf8().constData(), &h), SQLITE_OK);
  // SQLite keeps user_version in the database file for the application's own use; 999 plays the
  // part of a later program's version.
  ASSERT_EQ(sqlite3_exec(h, "PRAGMA user_version = 999", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(h);
  Finished r = run({"--port", "0", "--db", db});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("newer")) << r.err.toStdString();
  EXPECT_FALSE(r.out.contains("listening")) << "it never serves";
}

TEST(Program, EachDemoStartGivesANewPasswordAndKeepsTheWorld) {
  QTemporaryDir dir;
  const QString db = dir.filePath("demo.db");
  auto start = [&db] {
    QProcess p;
    p.start(ServiceFixture::program(), {"--port", "0", "--db", db, "--demo", "--cheap-hash"});
    p.waitForStarted(5000);
    // Output may arrive in pieces, so it is gathered until the listening line shows up. The loop
    // also gives up after 15 seconds without output.
    QString lines;
    while (!lines.contains("listening on") && p.waitForReadyRead(15000)) lines += QString::fromUtf8(p.readAll());
    p.terminate();
    // Waiting here lets the first process leave the database before the second start opens the
    // same file.
    p.waitForFinished(5000);
    return lines;
  };
  const QString a = start(), b = start();
  // MultilineOption lets ^ and $ match at line ends, so the password line is found among the
  // others; the group captures the password.
  QRegularExpression line("^demo account: demo@example.com password: (\\S+)$", QRegularExpression::MultilineOption);
  auto ma = line.match(a), mb = line.match(b);
  ASSERT_TRUE(ma.hasMatch()) << a.toStdString();
  ASSERT_TRUE(mb.hasMatch()) << b.toStdString();
  EXPECT_NE(ma.captured(1), mb.captured(1));
  EXPECT_EQ(a.count('\n'), 2) << "the password line and the listening line, nothing else";
}

TEST(Program, TheDatabaseKeepsOnlyHashes) {
  World w({.demo = true});
  ASSERT_FALSE(w.ann.empty());
  QFile f(w.svc.db_path());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray all = f.readAll();
  // In write-ahead mode SQLite keeps recent commits in the -wal file until a checkpoint, so the
  // main file alone could miss a freshly written secret. The file may be absent, which is fine.
  QFile wal(w.svc.db_path() + "-wal");
  if (wal.open(QIODevice::ReadOnly)) all += wal.readAll();
  for (const std::string& secret : {w.ann, w.svc.demo_password().toStdString(), std::string("ann-password")})
    EXPECT_FALSE(all.contains(QByteArray::fromStdString(secret))) << secret;
}

struct BadRequest {
  std::string method, path, body;
  int status;
};

// One World serves all rows of the table, which spares a service start per row. A row must
// therefore leave the accounts as they were.
class BadRequests : public ::testing::TestWithParam<BadRequest> {
 protected:
  static void SetUpTestSuite() { world = new World; }
  static void TearDownTestSuite() { delete world; }
  static World* world;
};
World* BadRequests::world = nullptr;

TEST_P(BadRequests, GetAJsonErrorAndTheServiceKeepsServing) {
  const BadRequest& b = GetParam();
  // The call carries ann's real token, so the refusal is about the request and not about a missing
  // sign-in.
  ServiceReply r = world->svc.call_raw(b.method, b.path, b.body, "application/json", world->ann);
  EXPECT_EQ(r.status, b.status) << r.raw;
  EXPECT_FALSE(jr::str(r.body, "error").empty()) << r.raw;
  EXPECT_EQ(r.content_type, "application/json");
  // 200 is the balance World gives by default; a refused request must not have moved any of it.
  EXPECT_EQ(world->coins(world->ann), 200);
  EXPECT_TRUE(world->svc.running());
}

// The login body is 8 * 1024 * 1024 + 1 = 8388609 bytes, one byte over 8 MiB. The buy body holds a
// lone surrogate and lacks its closing brace, the birth year is not whole, and the claim body is
// not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(Table, BadRequests, ::testing::Values(
    BadRequest{"GET", "/api/nothing/here", "", 404},
    BadRequest{"GET", "/api/editor", "", 404},
    BadRequest{"POST", "/api/projects", "{}", 404},
    BadRequest{"POST", "/api/editor/auth/login", std::string(8u * 1024 * 1024 + 1, ' '), 413},
    BadRequest{"POST", "/api/shop/buy", "{\"listingId\": \"\\ud800\"", 400},
    BadRequest{"POST", "/api/shop/adult", "{\"birthYear\": 1990.5}", 400},
    BadRequest{"POST", "/api/editor/device/claim", "\xff\xfe", 400}));
}  // namespace
