// The stored account against the real Secret Service (private keyring): file, store, migration, bad files.
#include "launcher/credential_store.h"
#include "launcher_harness.h"
#include "scripted_service.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>

namespace {
// Worked out anew at each call, so it follows the data location in force at that moment.
QString session_file() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/zevador-session.json");
}
// Stands in for a file left by an earlier run. The folder may not exist yet, hence mkpath. A
// failed ASSERT in a helper like this returns from the helper only, not from the test that called
// it.
void write_session(const QByteArray& text) {
  QDir().mkpath(QFileInfo(session_file()).absolutePath());
  QFile f(session_file());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}
// A missing file and an empty one both read as an empty array.
QByteArray read_session() {
  QFile f(session_file());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// write_token only queues the write, so the helper waits for it; otherwise a read straight
// afterwards could still find the old token.
void store(const QString& token) {
  cred::write_token(token);
  ASSERT_TRUE(cred::wait_for_writes(5000));
}
QString stored() { return cred::read_token(5000).token; }

// For tests that touch the credential store. The store outlives each launcher and each test, so
// the fixture first checks that it answers and empties it afterwards.
class SessionTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so a missing store shows up as this
    // one message.
    ASSERT_TRUE(cred::read_token(5000).answered) << "no credential store: run inside test.sh's keyring session";
  }
  // Writing an empty token clears the entry, which keeps one test's token from being loaded by the
  // next.
  void TearDown() override { store(QString()); }
};

TEST_F(SessionTest, SaveThenLoadInANewLauncher) {
  {
    // The block ends this launcher before the second one is made, so the second can only know what
    // reached the file and the store.
    auto l = make_launcher(QStringLiteral("http://127.0.0.1:1"));
    l->email = QStringLiteral("ada@example.com");
    l->_refresh_token = QStringLiteral("refresh-secret-1");
    l->_save_session();
  }
  ASSERT_TRUE(cred::wait_for_writes(5000));
  // The refresh token goes to the store only; the file must hold the email and nothing else.
  EXPECT_EQ(read_session(), QByteArray(R"({"email":"ada@example.com"})"));
  auto again = make_launcher(QStringLiteral("http://127.0.0.1:1"));
  again->_load_session();
  EXPECT_EQ(again->email, u"ada@example.com");
  EXPECT_EQ(again->_refresh_token, u"refresh-secret-1");
  // The id token isn't kept between runs, so a new launcher has to fetch one with the refresh
  // token.
  EXPECT_TRUE(again->_id_token.isEmpty());
}

// Loading accepts a token found in the file; the next save moves it to the store and rewrites the
// file. The rewrite keeps the email alone, so the unknown "extra" key goes as well.
TEST_F(SessionTest, LegacyTokenMovesFromTheFileIntoTheStore) {
  write_session(R"({"email":"old@example.com","refreshToken":"legacy-1","extra":1})");
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:1"));
  l->_load_session();
  EXPECT_EQ(l->email, u"old@example.com");
  EXPECT_EQ(l->_refresh_token, u"legacy-1");
  l->_save_session();
  ASSERT_TRUE(cred::wait_for_writes(5000));
  EXPECT_EQ(read_session(), QByteArray(R"({"email":"old@example.com"})"));
  EXPECT_EQ(stored(), u"legacy-1");
}

TEST_F(SessionTest, StoredTokenGoesBeforeTheFilesToken) {
  write_session(R"({"email":"e@x","refreshToken":"from-file"})");
  store(QStringLiteral("from-store"));
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:1"));
  l->_load_session();
  EXPECT_EQ(l->_refresh_token, u"from-store");
}

// This launcher never loads, so its refresh token is empty, and saving that clears the stored
// entry. The file is still written, with an empty email.
TEST_F(SessionTest, EmptyTokenClearsTheEntry) {
  store(QStringLiteral("to-clear"));
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:1"));
  l->email.clear();
  l->_save_session();
  ASSERT_TRUE(cred::wait_for_writes(5000));
  EXPECT_EQ(stored(), QString());
  EXPECT_EQ(read_session(), QByteArray(R"({"email":""})"));
}

TEST_F(SessionTest, RefusedRefreshLeavesTheStoredToken) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 401, "{}"); });
  store(QStringLiteral("kept-1"));
  auto l = make_launcher(svc.site());
  l->_load_session();
  // finish() returns an optional, so comparing with false also fails if no result came at all.
  ASSERT_EQ(finish(l->_ensure_token()), std::optional<bool>(false));
  ASSERT_TRUE(cred::wait_for_writes(5000));
  // A 401 on refresh makes the call fail but must not sign the account out for good: the token
  // stays both in the store and in memory.
  EXPECT_EQ(stored(), u"kept-1");
  EXPECT_EQ(l->_refresh_token, u"kept-1");
}

// A write that fails part-way (here: the file-size limit, as a full disk would) keeps the old file whole.
TEST_F(SessionTest, FailedWriteLeavesTheOldFileWhole) {
  const QByteArray old = R"({"email":"kept@example.com"})";
  write_session(old);
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:1"));
  // 200000 characters can't fit under the 4096-byte limit set below, so the write is sure to break
  // off.
  l->email = QString(200000, u'x');
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the code can handle.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
  // without special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  l->_save_session();
  // The limit applies to the whole process, so it is lifted right after the save, before the
  // checks and any later test write files.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(read_session(), old);
  // The folder must hold the session file alone: a temporary file left by the failed save would
  // show up here.
  EXPECT_EQ(QDir(QFileInfo(session_file()).absolutePath()).entryList(QDir::Files), QStringList{"zevador-session.json"});
  cred::wait_for_writes(3000);
}

// The raw file text, and the email and token a launcher should hold after loading it.
struct FileCase {
  const char* name;
  QByteArray text;
  const char* email;
  const char* token;
};
class BadFileTest : public SessionTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(BadFileTest, ReadsWhatItCanAndNeverThrows) {
  write_session(GetParam().text);
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:1"));
  l->_load_session();
  EXPECT_EQ(l->email, QString::fromUtf8(GetParam().email));
  EXPECT_EQ(l->_refresh_token, QString::fromUtf8(GetParam().token));
}

// A file that doesn't parse to an object gives nothing: "truncated" holds a complete email but
// still yields "". Inside an object each field is judged on its own: the number 5 is read as "5",
// while a list, an object or null counts as empty, and a null token doesn't cost the email beside
// it.
INSTANTIATE_TEST_SUITE_P(Table, BadFileTest, ::testing::Values(
    FileCase{"empty", "", "", ""},
    FileCase{"garbage", "\x01\xff{not json", "", ""},
    FileCase{"list", R"([{"email":"a@b","refreshToken":"t"}])", "", ""},
    FileCase{"number", "42", "", ""},
    FileCase{"text", R"("a@b")", "", ""},
    FileCase{"truncated", R"({"email":"a@b","refreshTo)", "", ""},
    FileCase{"email_number", R"({"email":5})", "5", ""},
    FileCase{"wrong_kinds", R"({"email":["x"],"refreshToken":{"a":1}})", "", ""},
    FileCase{"null_token", R"({"email":"a@b","refreshToken":null})", "a@b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
