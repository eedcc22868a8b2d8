// The limits of sign-in attempts per email and per client address, and of waiting link codes.
#include "server/link_rules.h"
#include "server/login_limiter.h"

#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;

TEST(LoginLimiter, BlocksAfterTenFailuresWithinAMinuteThenForgets) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  // Ten reservations at 0 s to 9 s fill the email's allowance, since none is given back with
  // succeeded().
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + i * 1s)) << i;
  EXPECT_FALSE(l.reserve("a@x", "2.2.2.2", t0 + 10s)) << "the email's limit holds from any address";
  EXPECT_TRUE(l.reserve("b@x", "1.1.1.1", t0 + 10s));
  EXPECT_FALSE(l.reserve("a@x", "1.1.1.1", t0 + 59s));
  // Nine attempts, from 1 s to 9 s, are still in the window here. This passes only if the refusals
  // at 10 s and 59 s were not counted as attempts themselves.
  EXPECT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + 60s)) << "the first attempt has left the window";
}

TEST(LoginLimiter, ASuccessGivesItsAttemptBack) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  // Thirty rounds within 29 ms are three times the limit of ten, so they pass only if succeeded()
  // frees the place that reserve() took.
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + i * 1ms)) << i;
    l.succeeded("a@x", "1.1.1.1", t0 + i * 1ms);
  }
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + 1s)) << i;
}

TEST(LoginLimiter, OneAddressCannotGuessAtManyEmails) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  // A new email each time keeps the per-email limit out of play, so the address count alone
  // decides.
  for (size_t i = 0; i < LoginLimiter::kMaxPerAddress; ++i)
    EXPECT_TRUE(l.reserve("user" + std::to_string(i) + "@x", "6.6.6.6", t0)) << i;
  EXPECT_FALSE(l.reserve("fresh@x", "6.6.6.6", t0));
  EXPECT_TRUE(l.reserve("fresh@x", "7.7.7.7", t0)) << "other addresses are not held up";
}

// A row without refused_until is one where a new code may be given.
struct WaitRow {
  const char* what;
  WaitingDevices waiting;
  std::optional<int64_t> refused_until;
};

class LinkCodeCaps : public ::testing::TestWithParam<WaitRow> {};

TEST_P(LinkCodeCaps, RefuseUntilTheFirstCountedCodeRunsOut) {
  EXPECT_EQ(link_code_refusal(GetParam().waiting), GetParam().refused_until);
}

// Raising the second number from 19 to 20 turns an acceptance into a refusal. A first number of
// 1000 refuses even with the second at 0, and then answers with the third, 10.
INSTANTIATE_TEST_SUITE_P(Table, LinkCodeCaps, ::testing::Values(
    WaitRow{"none", {0, 0, 0, 0}, std::nullopt},
    WaitRow{"address_below_its_cap", {500, 19, 10, 20}, std::nullopt},
    WaitRow{"address_at_its_cap", {500, 20, 10, 20}, 20},
    WaitRow{"all_at_the_cap", {1000, 0, 10, 0}, 10}),
    [](const auto& p) { return std::string(p.param.what); });
}  // namespace
