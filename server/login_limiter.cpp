#include "server/login_limiter.h"

void LoginLimiter::prune(std::deque<Clock::time_point>& q, Clock::time_point now) {
  while (!q.empty() && now - q.front() >= kWindow) q.pop_front();
}

bool LoginLimiter::blocked(const std::string& email, Clock::time_point now) {
  std::lock_guard lock(mu_);
  auto it = fails_.find(email);
  if (it == fails_.end()) return false;
  prune(it->second, now);
  return it->second.size() >= kMaxFailures;
}

void LoginLimiter::failed(const std::string& email, Clock::time_point now) {
  std::lock_guard lock(mu_);
  // Forget quiet emails now and then so guessing many addresses cannot grow the table for ever.
  if (fails_.size() > 10000) {
    for (auto it = fails_.begin(); it != fails_.end();) {
      prune(it->second, now);
      it = it->second.empty() ? fails_.erase(it) : std::next(it);
    }
  }
  auto& q = fails_[email];
  prune(q, now);
  q.push_back(now);
}
