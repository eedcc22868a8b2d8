// Without a credential store: the refresh token lives in memory for this run and never in a file;
// start-up does not wait for a store that is missing or never answers.
#include "launcher/credential_store.h"
#include "launcher_harness.h"
#include "scripted_service.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Distinctive text, so a match in a file can only come from the token itself.
const char* kToken = "refresh-only-in-memory-77";

// A refresh gets a 404 here, so the game list can load only with the identity token from the login
// answer, which is good for 3600 seconds.
void answer_sign_in(const httplib::Request& req, httplib::Response& res) {
  if (req.path == "/api/editor/auth/login")
    return reply(res, 200, std::string(R"({"idToken":"id-1","expiresIn":3600,"refreshToken":")") + kToken + "\"}");
  if (req.path == "/api/projects") return reply(res, 200, R"({"projects":[{"id":"g1","name":"One"}]})");
  reply(res, 404, "{}");
}

bool any_file_holds(const QString& dir, const QByteArray& needle) {
  // Hidden has to be asked for, or files whose names start with a dot would be passed over. A
  // folder that does not exist yields no files, so the answer is false.
  QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle)) return true;
  }
  return false;
}

class NoStoreTest : public LauncherTest {
 protected:
  void SetUp() override {
    // Set before a launcher exists, so the first attempt to reach the store already meets a bus
    // address with nothing behind it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/gl-no-bus");
    LauncherTest::SetUp();
  }
};

TEST_F(NoStoreTest, SignedInForThisRunOnlyAndNothingWritten) {
  ScriptedService svc(answer_sign_in);
  auto l = make_launcher(svc.site());
  QElapsedTimer clock;
  clock.start();
  l->start();
  // The harness allows the store 2000 ms, so start-up must notice that the store is missing and
  // not sit out the full wait.
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_EQ(l->_status->text(), u"Welcome. Sign in to edit your games.");
  sign_in_with(*l, QStringLiteral("ada@example.com"), QStringLiteral("pw"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("EDIT")) != nullptr; }, 5000));
  EXPECT_EQ(l->_refresh_token, QString::fromLatin1(kToken));
  // Gives a write still under way time to end, so the searches below cannot run ahead of it.
  cred::wait_for_writes(2000);
  EXPECT_FALSE(any_file_holds(data_dir(), kToken));
  // Where a plaintext fallback (QSettings) would have put it.
  EXPECT_FALSE(any_file_holds(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                  QStringLiteral("/gl-tests"), kToken));
  EXPECT_FALSE(any_file_holds(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), kToken));
  // Shares the first launcher's data folder. The email comes back from there, but the token does
  // not, so the user has to sign in again.
  auto next_run = make_launcher(svc.site());
  next_run->start();
  EXPECT_TRUE(next_run->_refresh_token.isEmpty());
  EXPECT_EQ(next_run->email, u"ada@example.com");
  EXPECT_TRUE(next_run->_login_box->isVisibleTo(next_run.get()));
}

// Takes every call and never replies: a credential store that hangs.
class Swallow final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  // Returning true claims the call as handled, so Qt sends no error reply and the caller waits for
  // its own timeout. Returning false would test a store that refuses quickly.
  bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

TEST_F(LauncherTest, StoreThatNeverAnswersDoesNotHoldUpStartUp) {
  QProcess bus;
  // A private bus keeps the test away from the real store. Without forking, the daemon stays this
  // process's child and can be killed at the end; its address is the first line it prints.
  bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                           QStringLiteral("--print-address=1")});
  ASSERT_TRUE(bus.waitForReadyRead(5000));
  const QString address = QString::fromUtf8(bus.readLine()).trimmed();
  qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  // A named connection of its own, so the silent store is a separate client on the bus from the
  // launcher.
  QDBusConnection hostile = QDBusConnection::connectToBus(address, QStringLiteral("hostile-store"));
  ASSERT_TRUE(hostile.isConnected());
  Swallow swallow;
  ASSERT_TRUE(hostile.registerService(QStringLiteral("org.freedesktop.secrets")));
  // SubPath makes the root registration take calls to all paths below it, whichever object the
  // client asks for.
  ASSERT_TRUE(hostile.registerVirtualObject(QStringLiteral("/"), &swallow, QDBusConnection::SubPath));
  ScriptedService svc(answer_sign_in);
  auto l = make_launcher(svc.site());
  l->store_timeout_ms = 300;
  QElapsedTimer clock;
  clock.start();
  l->start();
  // Ten times the 300 ms store wait, which leaves room for a slow machine but not for a start-up
  // that hangs.
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_EQ(l->_status->text(), u"Welcome. Sign in to edit your games.");
  // Confirms that the store really is silent, so the quick start was not owed to an answer.
  EXPECT_FALSE(cred::read_token(200).answered);
  sign_in_with(*l, QStringLiteral("ada@example.com"), QStringLiteral("pw"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return button(l.get(), QStringLiteral("EDIT")) != nullptr; }, 5000));
  // Signing in queued a write that the store never acknowledges, so the wait must end by its limit
  // and report false.
  EXPECT_FALSE(cred::wait_for_writes(200));
  // The launcher goes before the bus it talks to, and the object is unregistered while it still
  // exists.
  l.reset();
  hostile.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
  QDBusConnection::disconnectFromBus(QStringLiteral("hostile-store"));
  bus.kill();
  bus.waitForFinished(2000);
}

}  // namespace
