// The service's guards against lost data and stolen access: one service per port, a vanished
// database, reads beside a held write, the sign-in count, the link-code cap, private files, stop.
#include "server/held_write.h"
#include "server/raw_client.h"
#include "server/service_world.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs the service as a real process and checks from outside what it answers when something around
// it goes wrong. A test builds a ServiceFixture, or a World that adds ann's token and game to one,
// or starts the program through QProcess when its exit or its files matter. It then brings the
// trouble about, checks the answer, and in several cases undoes the trouble to show that work goes
// on. No state is shared between tests. Time is measured here on a steady clock, so a change of
// the system time cannot disturb the limits.
double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

TEST(Guards, ASecondServiceOnATakenPortFailsWithOneLine) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  QTemporaryDir dir;
  QProcess p;
  // The database is a fresh one, so the taken port and not a locked file is what has to stop the
  // second service.
  p.start(ServiceFixture::program(), {"--port", QString::number(svc.port()), "--db", dir.filePath("b.db")});
  ASSERT_TRUE(p.waitForFinished(5000)) << "it must not listen beside the first";
  EXPECT_NE(p.exitCode(), 0);
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
  EXPECT_TRUE(err.contains(QString::number(svc.port())));
  EXPECT_EQ(svc.call("GET", "/link").status, 200);
}

TEST(Guards, AMovedDatabaseRefusesWritesAndKeepsItsData) {
  World w;
  ASSERT_FALSE(w.ann.empty());
  const QString db = w.svc.db_path(), away = db + ".moved";
  // On POSIX a file that is already open stays open under its new name, so writes through the old
  // connection could still succeed and land in the moved file. The service therefore has to notice
  // that the path itself is gone.
  ASSERT_TRUE(QFile::rename(db, away));
  ServiceReply r = w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Lost"}});
  EXPECT_EQ(r.status, 503) << r.raw;
  EXPECT_FALSE(jr::str(r.body, "error").empty());
  EXPECT_EQ(w.svc.call("POST", "/api/editor/device", Json::object()).status, 503);
  ASSERT_TRUE(QFile::rename(away, db));
  const Json games = jr::list(w.as(w.ann, "GET", "/api/projects").body, "projects");
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(jr::str(games[0], "name"), "My first game") << "nothing was written while it was away";
  EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Back"}}).status, 200);
}

TEST(Guards, ReadsDoNotWaitForAHeldWriteLock) {
  World w;
  ASSERT_FALSE(w.ann.empty());
  // The write stays open until this object is destroyed at the end of the test, so a read that
  // waited for the lock would gain nothing by waiting.
  HeldWrite other(w.svc.db_path());
  ASSERT_TRUE(other.ok());
  const auto t = Clock::now();
  ServiceReply games = w.as(w.ann, "GET", "/api/projects");
  ServiceReply me = w.as(w.ann, "GET", "/api/me");
  EXPECT_EQ(games.status, 200) << games.raw;
  // The open transaction has set the coins of every user to 1, so a 1 here would mean that
  // uncommitted data was read.
  EXPECT_EQ(jr::whole(me.body, "coins"), 200) << "the last commit, not the open write";
  EXPECT_LT(since(t), 1.0);
}

TEST(Guards, WritesToADatabaseHeldByAnotherProgramAnswerBusyAtOnceAndNoneWaitsBehindAnother) {
  World w;
  ASSERT_FALSE(w.ann.empty());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(w.svc.db_path().toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // One save alone would not show a queue. Six at once do: if each waited its turn behind the one
  // before, the last would answer after about six waits.
  World::expect_busy_soon(w.parallel_saves(6));
  EXPECT_EQ(w.as(w.ann, "GET", "/api/me").status, 200) << "reads go on";
  // The lock has to go before the next save, which shows that the refusal was temporary.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Free"}}).status, 200);
  EXPECT_EQ(jr::str(jr::list(w.as(w.ann, "GET", "/api/projects").body, "projects")[0], "name"), "Free");
}

TEST(Guards, AFullDiskAnswers507AndKeepsWhatWasSaved) {
  // The limit is 3 << 20 = 3145728 bytes. The title of 4 << 20 = 4194304 bytes sent below cannot
  // fit under it, whatever else is stored.
  World w({.max_file_bytes = 3 << 20});
  ASSERT_FALSE(w.ann.empty());
  const Json small = {{"title", "Small"}};
  ASSERT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"def", small}}).status, 200);
  ServiceReply full = w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"def", {{"title", std::string(4 << 20, 'f')}}}});
  EXPECT_EQ(full.status, 507) << full.raw.substr(0, 200);
  EXPECT_NE(jr::str(full.body, "error").find("storage is full"), std::string::npos) << full.raw.substr(0, 200);
  ServiceReply open = w.as(w.ann, "GET", "/api/editor/" + w.ann_game);
  EXPECT_EQ(open.body["def"], small) << "the last save stands";
  // Revision 1 is the game as made and 2 is the small save; a 3 would mean that the failed save
  // had counted.
  EXPECT_EQ(jr::whole(open.body, "revision"), 2);
  EXPECT_EQ(w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Still here"}}).status, 200)
      << "a small write still fits";
  EXPECT_TRUE(w.svc.running());
}

TEST(Guards, ParallelWrongPasswordsGetExactlyTheAllowedChecks) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user("ann@example.com", "right"));
  std::atomic<int> refused{0}, limited{0};
  std::mutex mu;
  std::vector<int> others;
  std::vector<std::thread> clients;
  // The requests overlap on purpose. A count that was read before the password check and raised
  // only after it would let more than ten through, which one client sending in turn would not
  // reveal.
  for (int i = 0; i < 40; ++i)
    clients.emplace_back([&] {
      int status = svc.call("POST", "/api/editor/auth/login", {{"email", "ann@example.com"}, {"password", "wrong"}}).status;
      if (status == 401) ++refused;
      else if (status == 429) ++limited;
      else {
        std::lock_guard l(mu);
        others.push_back(status);
      }
    });
  for (auto& t : clients) t.join();
  EXPECT_EQ(refused, 10);
  EXPECT_EQ(limited, 30);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(others.empty()) << others.size() << " other answers, the first " << others.front();
}

TEST(Guards, LinkCodesAreCappedPerAddressAndTheRefusalNamesTheWait) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  const std::string start = raw_request("POST", "/api/editor/device", {"Content-Type: application/json"}, "{}");
  for (int i = 0; i < 20; ++i) ASSERT_EQ(raw_exchange(svc.port(), {{start}, 0ms, "127.0.0.3"}).status, 200) << i;
  RawAnswer full = raw_exchange(svc.port(), {{start}, 0ms, "127.0.0.3"});
  EXPECT_EQ(full.status, 429);
  EXPECT_NE(full.body.find("try again in 10 minutes"), std::string::npos) << full.body;
  EXPECT_NE(full.head.find("Retry-After: "), std::string::npos);
  EXPECT_EQ(raw_exchange(svc.port(), {{start}, 0ms, "127.0.0.4"}).status, 200) << "others can still link";
  EXPECT_EQ(svc.call("POST", "/api/editor/device", Json::object()).status, 200);
}

// The test machine cannot send from many IPv6 addresses, so they come through a proxy the service trusts.
TEST(Guards, TheAddressesOfOneIPv6SixtyFourShareTheLinkCodeCap) {
  ServiceFixture svc({.more_args = {"--trusted-proxy", "127.0.0.9"}});
  ASSERT_TRUE(svc.ok());
  // Each connection comes from the proxy's address and names its client in X-Forwarded-For. If the
  // cap counted the proxy instead, the twenty-first request would be refused whoever the client
  // was.
  auto start_from = [&svc](const std::string& client) {
    return raw_exchange(svc.port(), {{raw_request("POST", "/api/editor/device", {"Content-Type: application/json",
                                                  "X-Forwarded-For: " + client}, "{}")}, 0ms, "127.0.0.9"});
  };
  // The last group is read as hexadecimal, but the texts 1 to 20 still give twenty different
  // addresses, all with the first four groups 2001:db8:7:7 that make up the /64.
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(start_from("2001:db8:7:7::" + std::to_string(i)).status, 200) << i;
  EXPECT_EQ(start_from("2001:db8:7:7:ffff::1").status, 429) << "a new address of the same /64";
  EXPECT_EQ(start_from("2001:db8:7:8::1").status, 200) << "the next /64";
  // One code in the mapped form and nineteen in the plain form make twenty, so the next is over
  // the cap only if both forms share one count.
  EXPECT_EQ(start_from("::ffff:203.0.113.1").status, 200);
  for (int i = 0; i < 19; ++i) ASSERT_EQ(start_from("203.0.113.1").status, 200) << i;
  EXPECT_EQ(start_from("::ffff:203.0.113.1").status, 429) << "an IPv4 address written as IPv6 is that address";
}

TEST(Guards, TheDatabaseIsForItsOwnerOnly) {
  QTemporaryDir dir;
  // The directory does not exist yet, so the program has to create it and the mode found below is
  // its own doing.
  const QString db = dir.filePath("fresh/service.db");
  QProcess p;
  p.start(ServiceFixture::program(), {"--db", db, "--cheap-hash", "--add-user", "a@example.com"});
  p.write("pw\n");
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(10000));
  ASSERT_EQ(p.exitCode(), 0);
  struct stat st{};
  ASSERT_EQ(::stat(dir.filePath("fresh").toUtf8().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (const QString& f : {db, db + "-wal", db + "-shm"}) {
    if (!QFileInfo::exists(f)) continue;  // the last connection folds the log back in
    ASSERT_EQ(::stat(f.toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << f.toStdString();
  }
  ServiceFixture svc;  // a running service keeps its log files: the same rule holds
  ASSERT_TRUE(svc.add_user("b@example.com", "pw"));
  for (const QString& f : {svc.db_path(), svc.db_path() + "-wal", svc.db_path() + "-shm"}) {
    // A missing file fails here instead of being skipped, because the service is still running and
    // must have its log files open.
    ASSERT_EQ(::stat(f.toUtf8().constData(), &st), 0) << f.toStdString();
    EXPECT_EQ(st.st_mode & 0777, 0600u) << f.toStdString();
  }
}

TEST(Guards, StoppingDoesNotWaitOnIdleOrSlowClients) {
  QTemporaryDir dir;
  QProcess p;
  p.start(ServiceFixture::program(), {"--port", "0", "--db", dir.filePath("s.db")});
  QString out;
  while (!out.contains("listening on") && p.waitForReadyRead(10000)) out += QString::fromUtf8(p.readAll());
  // The port is the text after the last colon of the output. toInt gives 0 for anything that is
  // not a number, which the next check catches.
  const int port = out.section(':', -1).trimmed().toInt();
  ASSERT_GT(port, 0) << out.toStdString();
  std::vector<std::thread> idle;
  for (int i = 0; i < 4; ++i)  // two silent connections and two trickling a head
    idle.emplace_back([port, i] {
      RawRequest r{{}, 200ms, ""};
      // Thirty pieces at 200 ms apart take about 6 s and never contain the blank line that ends a
      // head. A service that waited for these clients would miss the 2.5 s limit below.
      if (i % 2) r.pieces.assign(30, "X: y\r\n");
      raw_exchange(port, r, 8s);
    });
  // Gives the threads time to connect; without it the service could be told to stop before it has
  // a client.
  std::this_thread::sleep_for(300ms);
  const auto t = Clock::now();
  p.terminate();
  // From the start of the threads to the join the checks are EXPECT, not ASSERT: an early return
  // would destroy threads that can still be joined, and that ends the whole test program.
  EXPECT_TRUE(p.waitForFinished(5000));
  EXPECT_LT(since(t), 2.5);
  EXPECT_EQ(p.exitCode(), 0);
  for (auto& th : idle) th.join();
}
}  // namespace
