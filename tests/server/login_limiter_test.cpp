// The per-email limit of failed sign-ins.
#include "server/login_limiter.h"

#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;

TEST(LoginLimiter, BlocksAfterTenFailuresWithinAMinuteThenForgets) {
  LoginLimiter l;
  const auto t0 = LoginLimiter::Clock::now();
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(l.blocked("a@x", t0 + i * 1s)) << i;
    l.failed("a@x", t0 + i * 1s);
  }
  EXPECT_TRUE(l.blocked("a@x", t0 + 10s));
  EXPECT_FALSE(l.blocked("b@x", t0 + 10s));
  EXPECT_TRUE(l.blocked("a@x", t0 + 59s));
  EXPECT_FALSE(l.blocked("a@x", t0 + 60s)) << "the first failure has left the window";
}
}  // namespace
