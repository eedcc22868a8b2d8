#include "zevador_edit/save/recovery_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const QString ACCOUNT = QStringLiteral("maker@example.com");
constexpr int WINDOW_MS = 60;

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
  auto s = std::make_unique<RecoveryStore>(account, game, f.path());
  s->set_interval_ms(WINDOW_MS);
  return s;
}
}  // namespace

TEST(RecoveryStore, WorkWrittenBeforeAKillIsFoundByTheNextEditor) {
  Folder f;
  {
    auto s = store_in(f);
    EXPECT_FALSE(s->load()) << "nothing before the first change";
    s->note_change(body(1));
    ASSERT_TRUE(s->flush());
    EXPECT_FALSE(s->pending());
    EXPECT_TRUE(s->error().isEmpty());
  }
  const qint64 after = QDateTime::currentMSecsSinceEpoch();
  const auto rec = store_in(f)->load();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->body, body(1));
  EXPECT_LE(rec->written.toMSecsSinceEpoch(), after);
  EXPECT_GT(rec->written.toMSecsSinceEpoch(), after - 60'000);
}

TEST(RecoveryStore, ManyChangesInOneWindowGiveOneWriteOfTheLast) {
  Folder f;
  auto s = store_in(f);
  QSignalSpy written(s.get(), &RecoveryStore::written);
  int built = 0;
  for (int i = 1; i <= 20; ++i) s->note_change(RecoveryStore::BodySource([i, &built] { ++built; return body(i); }));
  EXPECT_FALSE(QFile::exists(s->path())) << "the first write waits for the window";
  ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() > 0; }, 2000));
  QTest::qWait(WINDOW_MS * 3);
  EXPECT_EQ(written.count(), 1);
  EXPECT_EQ(built, 1) << "only the body that is written is built";
  ASSERT_TRUE(s->load());
  EXPECT_EQ(s->load()->body, body(20));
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
  EXPECT_GE(written.count(), 2);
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
  ASSERT_TRUE(s->load());
  EXPECT_EQ(s->load()->body, body(7));
}

TEST(RecoveryStore, ClosingWritesAChangeStillInItsWindow) {
  Folder f;
  {
    auto s = store_in(f);
    s->set_interval_ms(60'000);
    s->note_change(body(3));
  }
  ASSERT_TRUE(store_in(f)->load());
  EXPECT_EQ(store_in(f)->load()->body, body(3));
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
  EXPECT_FALSE(store_in(f)->load());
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
    EXPECT_FALSE(other->load()) << account.toStdString() << " " << game.toStdString();
    // Even our file under their name is not theirs.
    QFile::remove(other->path());
    ASSERT_TRUE(QFile::copy(mine->path(), other->path()));
    EXPECT_FALSE(other->load()) << "copied: " << account.toStdString() << " " << game.toStdString();
  }
  EXPECT_TRUE(mine->load());
}

TEST(RecoveryStore, ACorruptFileIsIgnoredAndReplacedByTheNextWrite) {
  Folder f;
  auto s = store_in(f);
  ASSERT_TRUE(QDir().mkpath(f.path()));
  for (const QByteArray& junk : {QByteArray("{\"format\":1,\"acc"), QByteArray("\xff\xfe\x00garbage", 10), QByteArray()}) {
    QFile out(s->path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(junk);
    out.close();
    EXPECT_FALSE(s->load());
  }
  s->note_change(body(5));
  ASSERT_TRUE(s->flush());
  ASSERT_TRUE(s->load());
  EXPECT_EQ(s->load()->body, body(5));
}

TEST(RecoveryStore, AnUnwritableFolderIsReportedAndTheChangeKept) {
  QTemporaryDir tmp;
  QFile blocker(tmp.path() + QStringLiteral("/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A folder below a plain file cannot be made, whoever runs the test.
  RecoveryStore s(ACCOUNT, QStringLiteral("g1"), blocker.fileName() + QStringLiteral("/recovery"));
  s.set_interval_ms(WINDOW_MS);
  QSignalSpy failed(&s, &RecoveryStore::write_failed);
  s.note_change(body(1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, 2000));
  EXPECT_FALSE(failed.first().first().toString().isEmpty());
  EXPECT_TRUE(s.pending());
  EXPECT_FALSE(s.flush());
  EXPECT_FALSE(s.error().isEmpty());
  EXPECT_FALSE(s.load());
}

TEST(RecoveryStore, PathChangingIdsStayInsideTheFolder) {
  Folder f;
  const QString ids[] = {"../x", "a/b", "..", "/tmp/evil", "../../recovery-escape", "a\\..\\b"};
  for (const QString& id : ids) {
    auto s = store_in(f, id);
    s->note_change(body(1));
    ASSERT_TRUE(s->flush()) << id.toStdString();
    EXPECT_EQ(QFileInfo(s->path()).absolutePath(), QDir(f.path()).absolutePath()) << id.toStdString();
    EXPECT_TRUE(s->load()) << id.toStdString();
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
