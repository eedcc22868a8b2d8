#include "zevador_edit/save/recovery_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const QString ACCOUNT = QStringLiteral("maker@example.com");
const QString SITE = QStringLiteral("http://127.0.0.1:8787");
constexpr int WINDOW_MS = 60;
using Kind = RecoveryStore::Loaded::Kind;

Json body(int n) {
  Json b = Json::parse(R"({"name":"N","def":{"title":"N","x-keep":{"a":1}},"studio":{"notes":[]}})");
  b["def"]["edit"] = n;
  return b;
}

struct Folder {
  QTemporaryDir tmp;
  QString path() const { return tmp.path() + QStringLiteral("/recovery"); }
};

std::unique_ptr<RecoveryStore> store_in(const Folder& f, const QString& game = QStringLiteral("g1"),
                                        const QString& account = ACCOUNT) {
  auto s = std::make_unique<RecoveryStore>(recovery::Key{SITE, account, game}, f.path());
  s->set_interval_ms(WINDOW_MS);
  return s;
}
}  // namespace

TEST(RecoveryStore, WorkWrittenBeforeAKillIsFoundByTheNextEditor) {
  Folder f;
  {
    auto s = store_in(f);
    EXPECT_EQ(s->load().kind, Kind::none) << "nothing before the first change";
    s->note_change(body(1));
    ASSERT_TRUE(s->flush());
    EXPECT_FALSE(s->pending());
    EXPECT_TRUE(s->error().isEmpty());
  }
  const qint64 after = QDateTime::currentMSecsSinceEpoch();
  const auto loaded = store_in(f)->load();
  ASSERT_EQ(loaded.kind, Kind::found);
  EXPECT_EQ(loaded.rec.body, body(1));
  EXPECT_LE(loaded.rec.written.toMSecsSinceEpoch(), after);
  EXPECT_GT(loaded.rec.written.toMSecsSinceEpoch(), after - 60'000);
}

TEST(RecoveryStore, ManyChangesInOneWindowGiveOneWriteOfTheLast) {
  Folder f;
  auto s = store_in(f);
  QSignalSpy written(s.get(), &RecoveryStore::written);
  int built = 0;
  for (int i = 1; i <= 20; ++i)
    s->note_change(RecoveryStore::BodySource([i, &built] {
      ++built;
      return RecoveryStore::TextJob([i] { return jr::dump(body(i)); });
    }));
  EXPECT_FALSE(QFile::exists(s->path())) << "the first write waits for the window";
  ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() > 0; }, 2000));
  QTest::qWait(WINDOW_MS * 3);
  EXPECT_EQ(written.count(), 1);
  EXPECT_EQ(built, 1) << "only the body that is written is built";
  ASSERT_EQ(s->load().kind, Kind::found);
  EXPECT_EQ(s->load().rec.body, body(20));
}

TEST(RecoveryStore, SteadyEditingStillWritesEveryWindow) {
  Folder f;
  auto s = store_in(f);
  s->set_interval_ms(150);
  QSignalSpy written(s.get(), &RecoveryStore::written);
  QElapsedTimer clock;
  clock.start();
  // A change every 20 ms for 0.5 s: a window that restarted with each change would never end.
  for (int i = 0; clock.elapsed() < 500; ++i) {
    s->note_change(body(i));
    QTest::qWait(20);
  }
  // Writes report from the writer's thread; on a busy machine the last may still be on its way.
  // A window restarted by every change would give one write, after the changes stop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return written.count() >= 2; }, 2000)) << written.count();
  EXPECT_LE(written.count(), 4);
}

TEST(RecoveryStore, FlushWritesAtOnceAndOnlyWhenSomethingWaits) {
  Folder f;
  auto s = store_in(f);
  s->set_interval_ms(60'000);
  QSignalSpy written(s.get(), &RecoveryStore::written);
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(written.count(), 0);
  EXPECT_FALSE(QFile::exists(s->path()));
  s->note_change(body(7));
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(written.count(), 1);
  ASSERT_EQ(s->load().kind, Kind::found);
  EXPECT_EQ(s->load().rec.body, body(7));
}

TEST(RecoveryStore, ClosingWritesAChangeStillInItsWindow) {
  Folder f;
  {
    auto s = store_in(f);
    s->set_interval_ms(60'000);
    s->note_change(body(3));
  }
  ASSERT_EQ(store_in(f)->load().kind, Kind::found);
  EXPECT_EQ(store_in(f)->load().rec.body, body(3));
}

TEST(RecoveryStore, ClearRemovesTheFileAndTheWaitingChange) {
  Folder f;
  auto s = store_in(f);
  s->note_change(body(1));
  ASSERT_TRUE(s->flush());
  s->note_change(body(2));
  EXPECT_TRUE(s->clear());
  EXPECT_FALSE(QFile::exists(s->path()));
  EXPECT_FALSE(s->pending());
  QTest::qWait(WINDOW_MS * 3);
  EXPECT_FALSE(QFile::exists(s->path())) << "a cleared change is not written later";
  s.reset();
  EXPECT_EQ(store_in(f)->load().kind, Kind::none);
  EXPECT_TRUE(store_in(f)->clear()) << "clearing without a file is fine";
}

TEST(RecoveryStore, AnotherAccountOrGameSeesNothing) {
  Folder f;
  auto mine = store_in(f);
  mine->note_change(body(1));
  ASSERT_TRUE(mine->flush());
  const std::pair<QString, QString> others[] = {
      {ACCOUNT, "g2"}, {"other@example.com", "g1"}, {"", "g1"}, {"MAKER@example.com", "g1"}};
  for (const auto& [account, game] : others) {
    auto other = store_in(f, game, account);
    EXPECT_NE(other->path(), mine->path());
    EXPECT_EQ(other->load().kind, Kind::none) << account.toStdString() << " " << game.toStdString();
    // Even our file under their name is not theirs: it is set aside, never applied.
    QFile::remove(other->path());
    ASSERT_TRUE(QFile::copy(mine->path(), other->path()));
    EXPECT_EQ(other->load().kind, Kind::set_aside) << "copied: " << account.toStdString() << " " << game.toStdString();
  }
  EXPECT_EQ(mine->load().kind, Kind::found);
}

// A file that is not whole or not this game's is never applied, and never deleted: it is renamed
// beside, the next write starts afresh, and what it held can still be looked at.
struct BadFile {
  const char* what;
  QByteArray bytes;
};

class BadRecoveryFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadRecoveryFiles, AreSetAsideWholeAndNeverApplied) {
  Folder f;
  auto s = store_in(f);
  ASSERT_TRUE(QDir().mkpath(f.path()));
  {
    QFile out(s->path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(GetParam().bytes);
  }
  const RecoveryStore::Loaded got = s->load();
  ASSERT_EQ(got.kind, Kind::set_aside);
  EXPECT_TRUE(got.rec.body.is_null() || got.rec.body.empty()) << "nothing of it is handed out";
  EXPECT_FALSE(QFile::exists(s->path()));
  QFile aside(got.aside);
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << got.aside.toStdString();
  EXPECT_EQ(aside.readAll(), GetParam().bytes) << "kept as it was";
  EXPECT_EQ(QFileInfo(got.aside).absolutePath(), QDir(f.path()).absolutePath());
  EXPECT_EQ(s->load().kind, Kind::none) << "set aside once";
  s->note_change(body(5));
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->load().rec.body, body(5));
  EXPECT_TRUE(QFile::exists(got.aside)) << "a new write leaves it where it lies";
}

QByteArray file_of(const QString& account, const QString& game, const char* site = "http://127.0.0.1:8787") {
  return recovery::encode(recovery::Key{QString::fromLatin1(site), account, game}, body(9), 3, 1718000000000);
}

INSTANTIATE_TEST_SUITE_P(Table, BadRecoveryFiles, ::testing::Values(
    BadFile{"truncated", file_of(ACCOUNT, "g1").left(80)},
    BadFile{"cut_by_one_byte", file_of(ACCOUNT, "g1").chopped(1)},
    BadFile{"not_json", QByteArray("\xff\xfe\x00garbage", 10)},
    BadFile{"empty", ""},
    BadFile{"another_accounts", file_of("other@example.com", "g1")},
    BadFile{"another_games", file_of(ACCOUNT, "g2")},
    BadFile{"another_sites", file_of(ACCOUNT, "g1", "https://other.example")},
    BadFile{"base_not_a_revision", R"({"format":2,"site":"http://127.0.0.1:8787","account":"maker@example.com","game":"g1","writtenAt":1,"baseRevision":-2,"body":{"def":{},"studio":{}}})"}),
    [](const auto& p) { return std::string(p.param.what); });

// Work kept before files were keyed by site and account (the email as typed) is still found, moved
// under the new name, and goes with the creator's choice like any other.
TEST(RecoveryStore, WorkKeptUnderTheOldNameIsFoundAndMoved) {
  Folder f;
  ASSERT_TRUE(QDir().mkpath(f.path()));
  const QString typed = QStringLiteral("Maker@Example.com");
  const QString old = f.path() + QLatin1Char('/') + recovery::legacy_file_name(typed, QStringLiteral("g1"));
  {
    QFile out(old);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"({"format":1,"account":"Maker@Example.com","game":"g1","writtenAt":1718000000000,"body":{"name":"N","def":{"title":"Old work"},"studio":{}}})");
  }
  RecoveryStore s(recovery::Key::of(SITE, typed, QStringLiteral("g1")), f.path());
  s.set_legacy_account(typed);
  const RecoveryStore::Loaded got = s.load();
  ASSERT_EQ(got.kind, Kind::found);
  EXPECT_EQ(jr::str(got.rec.body["def"], "title"), "Old work");
  EXPECT_FALSE(got.rec.base_revision);
  EXPECT_FALSE(QFile::exists(old)) << "moved";
  RecoveryStore again(recovery::Key::of(SITE, QStringLiteral("maker@example.com"), QStringLiteral("g1")), f.path());
  EXPECT_EQ(again.load().rec.body, got.rec.body) << "found under the new key, however the email is typed";
  EXPECT_TRUE(again.clear());
  EXPECT_EQ(again.load().kind, Kind::none);
}

// The body is put together on the writer's thread; the UI thread only runs the source.
TEST(RecoveryStore, TheBodyIsBuiltOffTheCallersThread) {
  Folder f;
  auto s = store_in(f);
  QThread* source_thread = nullptr;
  std::atomic<QThread*> job_thread{nullptr};
  s->note_change(RecoveryStore::BodySource([&] {
    source_thread = QThread::currentThread();
    return RecoveryStore::TextJob([&] {
      job_thread = QThread::currentThread();
      return jr::dump(body(2));
    });
  }));
  QSignalSpy written(s.get(), &RecoveryStore::written);
  ASSERT_TRUE(written.wait(3000));
  EXPECT_EQ(source_thread, QThread::currentThread());
  EXPECT_NE(job_thread.load(), nullptr);
  EXPECT_NE(job_thread.load(), QThread::currentThread());
  EXPECT_EQ(s->load().rec.body, body(2));
}

// A save that lands while the writer is still busy: the write it overtook never brings the file back.
TEST(RecoveryStore, AWriteUnderWayWhenTheStoreIsClearedIsDropped) {
  Folder f;
  auto s = store_in(f);
  std::atomic<bool> began{false}, go{false};
  s->note_change(RecoveryStore::BodySource([&] {
    return RecoveryStore::TextJob([&] {
      began = true;
      while (!go) QThread::msleep(1);
      return jr::dump(body(4));
    });
  }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return began.load(); }, 2000)) << "the write began";
  EXPECT_TRUE(s->clear());
  go = true;
  ASSERT_TRUE(s->flush());
  EXPECT_FALSE(QFile::exists(s->path()));
  EXPECT_EQ(s->load().kind, Kind::none);
}

// A writer that could not bring a part up to date says so; the body is then built and written again
// at once, by the window's write and by a flush alike, and only the up-to-date write reports.
TEST(RecoveryStore, ABodyThatWasBehindIsWrittenAgainAtOnce) {
  for (const bool flushed : {false, true}) {
    SCOPED_TRACE(flushed ? "flush" : "window");
    Folder f;
    auto s = store_in(f);
    if (flushed) s->set_interval_ms(60'000);
    std::atomic<int> behind{0};  // the writer's own count of what it still lacks
    int built = 0;
    s->set_behind([&] { return behind.load() > 0; });
    s->note_change(RecoveryStore::BodySource([&] {
      const int n = ++built;
      return RecoveryStore::TextJob([&behind, n] {
        if (n == 1) behind = 1;  // the first body lacks a part, the next one has it again
        else behind = 0;
        return jr::dump(body(n));
      });
    }));
    QSignalSpy written(s.get(), &RecoveryStore::written);
    if (flushed)
      ASSERT_TRUE(s->flush());
    else
      ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() > 0; }, 3000));
    EXPECT_EQ(built, 2);
    EXPECT_EQ(written.count(), 1);
    ASSERT_EQ(s->load().kind, Kind::found);
    EXPECT_EQ(s->load().rec.body, body(2));
    EXPECT_FALSE(s->pending());
  }
}

TEST(RecoveryStore, TheBaseRevisionGoesWithEveryWrite) {
  Folder f;
  auto s = store_in(f);
  s->note_change(body(1));
  ASSERT_TRUE(s->flush());
  EXPECT_FALSE(s->load().rec.base_revision);
  s->set_base_revision(12);
  s->note_change(body(2));
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->load().rec.base_revision, std::optional<int64_t>(12));
}

TEST(RecoveryStore, AnUnwritableFolderIsReportedAndTheChangeKept) {
  QTemporaryDir tmp;
  QFile blocker(tmp.path() + QStringLiteral("/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A folder below a plain file cannot be made, whoever runs the test.
  RecoveryStore s(recovery::Key{SITE, ACCOUNT, QStringLiteral("g1")}, blocker.fileName() + QStringLiteral("/recovery"));
  s.set_interval_ms(WINDOW_MS);
  QSignalSpy failed(&s, &RecoveryStore::write_failed);
  s.note_change(body(1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, 2000));
  EXPECT_FALSE(failed.first().first().toString().isEmpty());
  EXPECT_TRUE(s.pending());
  EXPECT_FALSE(s.flush());
  EXPECT_FALSE(s.error().isEmpty());
  EXPECT_EQ(s.load().kind, Kind::none);
}

TEST(RecoveryStore, PathChangingIdsStayInsideTheFolder) {
  Folder f;
  const QString ids[] = {"../x", "a/b", "..", "/tmp/evil", "../../recovery-escape", "a\\..\\b"};
  for (const QString& id : ids) {
    auto s = store_in(f, id);
    s->note_change(body(1));
    ASSERT_TRUE(s->flush()) << id.toStdString();
    EXPECT_EQ(QFileInfo(s->path()).absolutePath(), QDir(f.path()).absolutePath()) << id.toStdString();
    EXPECT_EQ(s->load().kind, Kind::found) << id.toStdString();
  }
  EXPECT_EQ(QDir(f.path()).entryList(QDir::Files).size(), std::size(ids));
  EXPECT_EQ(QDir(f.tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"recovery"})
      << "nothing written beside the folder";
}

#ifdef Q_OS_UNIX
namespace {
mode_t mode_of(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 01000;
}
}  // namespace

TEST(RecoveryStore, FolderAndFileAreTheOwnersOnly) {
  Folder f;
  // A folder left open by something else is closed again on the next write.
  ASSERT_TRUE(QDir().mkpath(f.path()));
  ASSERT_TRUE(QFile::setPermissions(f.path(), QFileDevice::Permissions(0x7755)));
  auto s = store_in(f);
  for (int round = 0; round < 2; ++round) {
    s->note_change(body(round));
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(mode_of(f.path()), 0700u) << round;
    EXPECT_EQ(mode_of(s->path()), 0600u) << round;
  }
}
#endif
