// The limits of sign-in attempts per email and per client address.
#include "server/login_limiter.h"

#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;

TEST(LoginLimiter, BlocksAfterTenFailuresWithinAMinuteThenForgets) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + i * 1s)) << i;
  EXPECT_FALSE(l.reserve("a@x", "2.2.2.2", t0 + 10s)) << "the email's limit holds from any address";
  EXPECT_TRUE(l.reserve("b@x", "1.1.1.1", t0 + 10s));
  EXPECT_FALSE(l.reserve("a@x", "1.1.1.1", t0 + 59s));
  EXPECT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + 60s)) << "the first attempt has left the window";
}

TEST(LoginLimiter, ASuccessGivesItsAttemptBack) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + i * 1ms)) << i;
    l.succeeded("a@x", "1.1.1.1", t0 + i * 1ms);
  }
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(l.reserve("a@x", "1.1.1.1", t0 + 1s)) << i;
}

TEST(LoginLimiter, OneAddressCannotGuessAtManyEmails) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  for (size_t i = 0; i < LoginLimiter::kMaxPerAddress; ++i)
    EXPECT_TRUE(l.reserve("user" + std::to_string(i) + "@x", "6.6.6.6", t0)) << i;
  EXPECT_FALSE(l.reserve("fresh@x", "6.6.6.6", t0));
  EXPECT_TRUE(l.reserve("fresh@x", "7.7.7.7", t0)) << "other addresses are not held up";
}
}  // namespace
