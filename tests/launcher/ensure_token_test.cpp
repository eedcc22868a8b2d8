// Keeping a fresh identity token: when a refresh goes out, and what each refresh answer leaves held.
#include "launcher/credential_store.h"
#include "launcher_harness.h"
#include "scripted_service.h"

namespace {
// Stands in for the wall clock, so the table's offsets are exact and the 60 and 61 second rows
// land on either side of the limit.
constexpr double kNow = 1'700'000'000.0;

struct TokenCase {
  const char* name;
  const char* refresh_token;  // held before
  const char* id_token;       // held before
  double exp_offset;          // _id_token_exp - now before
  int status;                 // answer to the refresh ("" body when 0: no refresh expected)
  std::string answer;
  bool result;
  int refreshes;
  const char* id_after;
  const char* refresh_after;
  // Compared only when a refresh went out and got a 200. The other rows put 0 here, and their
  // expiry must stay as it was.
  double exp_after_offset;  // from the time after the answer
};

class EnsureTokenTest : public LauncherTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(EnsureTokenTest, RefreshesOnlyWhenStaleAndTakesTheAnswer) {
  const TokenCase& c = GetParam();
  ScriptedService svc([&](const httplib::Request&, httplib::Response& res) { reply(res, c.status, c.answer); });
  auto l = make_launcher(svc.site());
  double now = kNow;
  l->wall_clock = [&now] { return now; };
  l->_refresh_token = QString::fromUtf8(c.refresh_token);
  l->_id_token = QString::fromUtf8(c.id_token);
  l->_id_token_exp = kNow + c.exp_offset;
  const double exp_before = l->_id_token_exp;
  now = kNow;
  const auto ok = finish(l->_ensure_token());
  // An empty optional means the task ran out of time, which is kept apart from a task that ended
  // with false.
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(*ok, c.result);
  EXPECT_EQ(svc.count("/api/editor/auth/refresh"), c.refreshes);
  EXPECT_EQ(l->_id_token, QString::fromUtf8(c.id_after));
  EXPECT_EQ(l->_refresh_token, QString::fromUtf8(c.refresh_after));
  // Only a 200 moves the expiry: margin_exactly_60 ends at kNow + 120, while refused_401 stays at
  // kNow + 10.
  const bool took_answer = c.refreshes == 1 && c.status == 200;
  EXPECT_DOUBLE_EQ(l->_id_token_exp, took_answer ? kNow + c.exp_after_offset : exp_before);
  if (c.refreshes == 1) {
    const Json sent = jr::parse(svc.seen().at(0).body);
    EXPECT_EQ(jr::text(sent, "refreshToken"), QString::fromUtf8(c.refresh_token));
    // Holds also for the rows that still have an old identity token: the refresh token in the body
    // is the sole credential sent.
    EXPECT_FALSE(svc.seen().at(0).has_header("Authorization"));
  }
  cred::wait_for_writes(3000);
}

// A token with 61 seconds left is kept, one with 60 is refreshed, and an empty one is refreshed
// even with 5000 seconds left. A 200 counts as success whatever its body: a missing idToken
// empties the held one, a missing refreshToken keeps r1, and an absent or unusable expiresIn gives
// 3600 seconds.
INSTANTIATE_TEST_SUITE_P(Table, EnsureTokenTest, ::testing::Values(
    TokenCase{"signed_out", "", "id", 1000, 200, "{}", false, 0, "id", "", 0},
    TokenCase{"fresh", "r1", "id", 61, 200, "{}", true, 0, "id", "r1", 0},
    TokenCase{"margin_exactly_60", "r1", "id", 60, 200, R"({"idToken":"id2","refreshToken":"r2","expiresIn":120})",
              true, 1, "id2", "r2", 120},
    TokenCase{"expired", "r1", "id", -5, 200, R"({"idToken":"id2","expiresIn":10})", true, 1, "id2", "r1", 10},
    TokenCase{"no_id_token_held", "r1", "", 5000, 200, R"({"idToken":"id2"})", true, 1, "id2", "r1", 3600},
    TokenCase{"expires_in_text", "r1", "", 0, 200, R"({"idToken":"id2","expiresIn":"3600"})", true, 1, "id2", "r1", 3600},
    TokenCase{"expires_in_garbage", "r1", "", 0, 200, R"({"idToken":"id2","expiresIn":[1]})", true, 1, "id2", "r1", 3600},
    TokenCase{"missing_id_token", "r1", "", 0, 200, R"({"refreshToken":"r2","expiresIn":50})", true, 1, "", "r2", 50},
    TokenCase{"refused_401", "r1", "old", 10, 401, R"({"error":"bad"})", false, 1, "old", "r1", 0},
    TokenCase{"server_error_500", "r1", "old", 10, 500, "{}", false, 1, "old", "r1", 0},
    TokenCase{"answer_is_a_list", "r1", "", 0, 200, "[1]", true, 1, "", "r1", 3600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, TokenMissingFromTheAnswerMakesTheNextCallRefreshAgain) {
  ScriptedService svc([](const httplib::Request& req, httplib::Response& res) {
    reply(res, 200, req.path == "/api/editor/auth/refresh" ? R"({"expiresIn":3600})" : "{}");
  });
  auto l = make_launcher(svc.site());
  l->_refresh_token = QStringLiteral("r1");
  ASSERT_EQ(finish(l->_ensure_token()), std::optional<bool>(true));
  // This request asks for no refresh itself, so the count of 2 below comes from the two direct
  // calls alone.
  ASSERT_TRUE(finish(l->_ghttp(QStringLiteral("GET"), QStringLiteral("/me"))));
  EXPECT_FALSE(svc.seen().back().has_header("Authorization"));
  ASSERT_EQ(finish(l->_ensure_token()), std::optional<bool>(true));
  EXPECT_EQ(svc.count("/api/editor/auth/refresh"), 2);
  cred::wait_for_writes(3000);
}

TEST_F(LauncherTest, ClosingTheLauncherMidRequestResumesNothing) {
  // The handler needs the service it is passed to, so the pointer is filled in after construction
  // and before the first request goes out.
  ScriptedService* svc_ptr = nullptr;
  ScriptedService svc([&](const httplib::Request&, httplib::Response& res) {
    svc_ptr->stall();
    reply(res, 200, R"({"idToken":"late"})");
  });
  svc_ptr = &svc;
  auto l = make_launcher(svc.site());
  l->_refresh_token = QStringLiteral("r1");
  // 200 ms is too short for the stalled answer, so the task is still waiting when the launcher is
  // destroyed.
  auto pending = finish(l->_ensure_token(), 200);
  EXPECT_FALSE(pending.has_value());
  l.reset();
  svc.release();
  // Runs the event loop once the answer is released. A coroutine that still resumed would touch
  // the destroyed launcher here.
  QTest::qWait(100);
}

}  // namespace
