// The request operation over real loopback HTTP: what goes out, and the record of every kind of answer.
#include "launcher_harness.h"
#include "scripted_service.h"

#include <QElapsedTimer>

namespace {
// GET /projects under a limit of ms: the record, and how long the call took.
std::pair<std::optional<Response>, qint64> get_within(Launcher& l, int ms) {
  // The limit is a field of the launcher and isn't put back here, so it holds for later calls on
  // the same launcher too.
  l.request_timeout_ms = ms;
  QElapsedTimer clock;
  // The clock starts before the call is made, so the time covers both starting the request and
  // waiting in finish().
  clock.start();
  auto r = finish(l._http(QStringLiteral("GET"), QStringLiteral("/projects")));
  return {r, clock.elapsed()};
}

// One scripted answer and the record it has to become. In the table code equals status in every
// row; data is where the rows differ.
struct BodyCase {
  const char* name;
  int status;
  std::string body;
  int code;
  Json data;
};

// The table's parameter sits on top of the launcher fixture, so each row runs with a fresh
// LauncherTest set up.
class AnswerTest : public LauncherTest, public ::testing::WithParamInterface<BodyCase> {};

// The status is passed on as it came, whatever the body holds. A body that isn't a JSON object
// becomes an empty object, so callers can look up keys without checking the kind first: "[1,2,3]"
// with 200 gives code 200 and {}.
TEST_P(AnswerTest, GivesStatusAndObjectOnly) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, GetParam().status, GetParam().body); });
  auto l = make_launcher(svc.site());
  const auto r = finish(l->_http(QStringLiteral("GET"), QStringLiteral("/projects")));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, GetParam().code);
  EXPECT_EQ(r->data, GetParam().data);
}

// Only the first two rows hold an object, and a 500 keeps its object just as a 200 does. The other
// rows cover valid JSON of another kind, broken JSON, bytes that aren't UTF-8 and no body at all.
// The closing lambda turns name into the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, AnswerTest, ::testing::Values(
    BodyCase{"object", 200, R"({"a":1,"b":[2]})", 200, Json{{"a", 1}, {"b", {2}}}},
    BodyCase{"error_object", 500, R"({"error":"boom"})", 500, Json{{"error", "boom"}}},
    BodyCase{"not_json", 200, "<html>hi</html>", 200, Json::object()},
    BodyCase{"list", 200, "[1,2,3]", 200, Json::object()},
    BodyCase{"number", 200, "42", 200, Json::object()},
    BodyCase{"text", 200, R"("hello")", 200, Json::object()},
    BodyCase{"empty", 404, "", 404, Json::object()},
    BodyCase{"bad_utf8", 200, "{\"a\":\"\xff\xfe\"}", 200, Json::object()},
    BodyCase{"truncated", 200, R"({"a":)", 200, Json::object()}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call is finished before the next one starts, so the service records them in this order: 0
// POST, 1 GET, 2 DELETE, 3 PUT. The checks below rely on those positions.
TEST_F(LauncherTest, PostWithoutBodySendsEmptyObjectAndGetSendsNothing) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 200, "{}"); });
  auto l = make_launcher(svc.site());
  // The last argument turns the Authorization header off. The empty object passed as the body
  // still goes out as "{}" for a POST.
  ASSERT_TRUE(finish(l->_http(QStringLiteral("POST"), QStringLiteral("/editor/device"), Json::object(), false)));
  ASSERT_TRUE(finish(l->_http(QStringLiteral("GET"), QStringLiteral("/me"))));
  ASSERT_TRUE(finish(l->_http(QStringLiteral("DELETE"), QStringLiteral("/shop?id=a%20b"))));
  ASSERT_TRUE(finish(l->_http(QStringLiteral("PUT"), QStringLiteral("/projects/x"), Json{{"name", "Ä"}})));
  // seen() hands back a copy made under the service's lock, so the indexes below stay valid.
  const auto seen = svc.seen();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, "{}");
  // Callers pass the path without /api; the request operation puts it in front.
  EXPECT_EQ(seen[0].target, "/api/editor/device");
  EXPECT_EQ(seen[1].body, "");
  EXPECT_EQ(seen[2].method, "DELETE");
  // The escape has to arrive as written: neither decoded to a space nor escaped again to %2520.
  EXPECT_EQ(seen[2].target, "/api/shop?id=a%20b");
  EXPECT_EQ(seen[2].body, "");
  EXPECT_EQ(seen[3].body, R"({"name":"Ä"})");
  // The header is expected on the GET and the DELETE as well, though their bodies are empty.
  for (const SeenRequest& s : seen) EXPECT_EQ(s.header("Content-Type"), "application/json") << s.target;
}

// One mix of a held token and the auth flag, with the header value that should reach the service.
struct AuthCase {
  const char* name;
  const char* id_token;
  bool use_auth;
  const char* expected;  // nullptr: no Authorization header
};
class AuthHeaderTest : public LauncherTest, public ::testing::WithParamInterface<AuthCase> {};

// The header needs both a non-empty token and use_auth; with either one lacking it must be absent,
// not sent with an empty value.
TEST_P(AuthHeaderTest, BearerOnlyWithTokenAndAuth) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 200, "{}"); });
  auto l = make_launcher(svc.site());
  // Set directly, so no sign-in request comes first and the GET below is the first one recorded.
  l->_id_token = QString::fromUtf8(GetParam().id_token);
  ASSERT_TRUE(finish(l->_http(QStringLiteral("GET"), QStringLiteral("/me"), Json::object(), GetParam().use_auth)));
  const SeenRequest s = svc.seen().at(0);
  // header() gives an empty string for a missing header and for an empty one alike, so the rows
  // without a header have to ask has_header().
  if (GetParam().expected) EXPECT_EQ(s.header("Authorization"), GetParam().expected);
  else EXPECT_FALSE(s.has_header("Authorization"));
}

INSTANTIATE_TEST_SUITE_P(Table, AuthHeaderTest, ::testing::Values(
    AuthCase{"token_and_auth", "tok-1", true, "Bearer tok-1"},
    AuthCase{"token_without_auth", "tok-1", false, nullptr},
    AuthCase{"no_token_with_auth", "", true, nullptr},
    AuthCase{"nothing", "", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// _ghttp is called without an auth flag, and the header is still expected once a token is held.
// The body must pass through unchanged.
TEST_F(LauncherTest, GhttpAlwaysCarriesTheToken) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 200, "{}"); });
  auto l = make_launcher(svc.site());
  l->_id_token = QStringLiteral("tok-2");
  ASSERT_TRUE(finish(l->_ghttp(QStringLiteral("POST"), QStringLiteral("/shop/adult"), Json{{"birthYear", 1990}})));
  EXPECT_EQ(svc.seen().at(0).header("Authorization"), "Bearer tok-2");
  EXPECT_EQ(svc.seen().at(0).body, R"({"birthYear":1990})");
}

TEST_F(LauncherTest, ServiceThatNeverAnswersTimesOutAsCodeZero) {
  // The handler has to call stall() on the very service it is being passed to, so it goes through
  // a pointer. That pointer is filled in right after construction, before the launcher exists to
  // send a request.
  ScriptedService* svc_ptr = nullptr;
  ScriptedService svc([&](const httplib::Request&, httplib::Response& res) {
    svc_ptr->stall();
    reply(res, 200, "{}");
  });
  svc_ptr = &svc;
  auto l = make_launcher(svc.site());
  const auto [r, took] = get_within(*l, 300);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, 0);
  EXPECT_TRUE(r->data.empty());
  // Far more than the 300 ms limit to allow for a slow machine, yet well under the 20 s after
  // which stall() gives up by itself. So passing means the client ended the wait.
  EXPECT_LT(took, 5000);
  // The launcher goes while the service is still up. The service's destructor then calls
  // release(), which wakes the stalled handler so that its thread can be joined.
  l.reset();
}

TEST_F(LauncherTest, AnAnswerTrickledPastTheLimitIsCutOffAsCodeZero) {
  // One byte every 100 ms never lets a silence reach the limit: only a deadline ends it.
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) {
    // 60 spaces and "{}" make 62 bytes, about 6.2 s at one byte per 100 ms. Leading spaces are
    // valid JSON, so a client without a deadline would end up with a good 200. The text is shared
    // because the provider runs after this handler has returned.
    auto body = std::make_shared<std::string>(std::string(60, ' ') + "{}");
    res.set_chunked_content_provider("application/json", [body](size_t off, httplib::DataSink& sink) {
      // off counts the bytes already sent; at the end of the text done() closes the chunked body.
      if (off >= body->size()) return sink.done(), true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return sink.write(body->data() + off, 1);
    });
  });
  auto l = make_launcher(svc.site());
  const auto [r, took] = get_within(*l, 700);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, 0);
  // Above the 700 ms limit but about half of the 6.2 s the full answer takes, so a client that
  // waits for the end fails here.
  EXPECT_LT(took, 3000);
  l.reset();
}

TEST_F(LauncherTest, NoListenerGivesCodeZero) {
  int port = 0;
  {
    // Binding picks a free port, and leaving the block closes it again. That yields a port number
    // on which nothing listens, without fixing one in the test.
    ScriptedService gone([](const httplib::Request&, httplib::Response& res) { reply(res, 200, "{}"); });
    port = QUrl(gone.site()).port();
  }
  auto l = make_launcher(QStringLiteral("http://127.0.0.1:%1").arg(port));
  const auto r = finish(l->_http(QStringLiteral("GET"), QStringLiteral("/projects")));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, 0);
}

TEST_F(LauncherTest, RedirectIsReturnedNotFollowed) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) {
    // Nothing is expected to listen at the target, so following the redirect would end in a failed
    // connection instead of the 302 checked below.
    if (req.path == "/api/me") res.set_redirect("http://127.0.0.1:1/steal");
    else reply(res, 200, "{}");
  });
  auto l = make_launcher(svc.site());
  l->_id_token = QStringLiteral("tok-3");
  const auto r = finish(l->_http(QStringLiteral("GET"), QStringLiteral("/me")));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, 302);
}

// sent tells whether the address is acceptable, so that a request may start.
struct SiteCase {
  const char* site;
  bool sent;
};
class InsecureSiteTest : public LauncherTest, public ::testing::WithParamInterface<SiteCase> {};

// Plain http leaves this computer only without secrets, so no call starts at all.
TEST_P(InsecureSiteTest, RefusedAtOnceWithoutSuspending) {
  auto l = make_launcher(QString::fromUtf8(GetParam().site));
  l->_id_token = QStringLiteral("tok-4");
  auto task = l->_http(QStringLiteral("GET"), QStringLiteral("/projects"));
  // A task that is ready as soon as the call returns has finished without waiting for the network.
  // Accepted addresses must still be pending at this point.
  EXPECT_EQ(task.isReady(), !GetParam().sent);
  // For the accepted rows the result itself isn't checked; finish() only runs the request to its
  // end or to the 3 s limit.
  const auto r = finish(std::move(task), 3000);
  if (!GetParam().sent) {
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->code, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, InsecureSiteTest, ::testing::Values(
    SiteCase{"http://example.invalid", false},
    SiteCase{"http://10.1.2.3:8787", false},
    SiteCase{"ftp://127.0.0.1:8787", false},
    SiteCase{"http://127.0.0.1:1", true},
    SiteCase{"http://localhost:1", true}));

TEST_F(LauncherTest, UnknownMethodAndUnusablePathStartNothing) {
  ScriptedService svc([](const httplib::Request&, httplib::Response& res) { reply(res, 200, "{}"); });
  auto l = make_launcher(svc.site());
  auto patch = l->_http(QStringLiteral("PATCH"), QStringLiteral("/projects"));
  EXPECT_TRUE(patch.isReady());
  // The raw space makes the path unusable. It isn't escaped on the caller's behalf; the call ends
  // at once with code 0.
  auto spaced = l->_http(QStringLiteral("GET"), QStringLiteral("/shop?tag=a b"));
  EXPECT_TRUE(spaced.isReady());
  EXPECT_EQ(finish(std::move(spaced))->code, 0);
  // Being ready at once could also mean a very quick answer, so the service's own record confirms
  // that neither call went out.
  EXPECT_TRUE(svc.seen().empty());
}

}  // namespace
