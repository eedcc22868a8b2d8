/*
 * Keeps a queue of attempt times per email and per address and decides by queue length once
 * expired times are dropped from the front. reserve records an attempt in both queues under the
 * lock, and succeeded takes it out again by its exact time, so it must be passed the same time
 * that reserve was given.
 */
#include "server/login_limiter.h"

#include <algorithm>

void LoginLimiter::prune(std::deque<Clock::time_point>& q, Clock::time_point now) {
  while (!q.empty() && now - q.front() >= kWindow) q.pop_front();
}

// Forgets quiet keys now and then, so guessing many addresses cannot grow a table for ever.
void LoginLimiter::forget_quiet(Table& t, Clock::time_point now) {
  if (t.size() <= 10000) return;
  for (auto it = t.begin(); it != t.end();) {
    prune(it->second, now);
    it = it->second.empty() ? t.erase(it) : std::next(it);
  }
}

bool LoginLimiter::reserve(const std::string& email, const std::string& address, Clock::time_point now) {
  std::lock_guard lock(mu_);
  // Runs before e and a are taken, since erasing an entry would leave a reference to it dangling.
  forget_quiet(emails_, now);
  forget_quiet(addresses_, now);
  auto& e = emails_[email];
  auto& a = addresses_[address];
  prune(e, now);
  prune(a, now);
  if (e.size() >= kMaxFailures || a.size() >= kMaxPerAddress) return false;
  e.push_back(now);
  a.push_back(now);
  return true;
}

void LoginLimiter::give_back(Table& t, const std::string& key, Clock::time_point at) {
  auto it = t.find(key);
  if (it == t.end()) return;
  auto pos = std::find(it->second.begin(), it->second.end(), at);
  if (pos != it->second.end()) it->second.erase(pos);
}

void LoginLimiter::succeeded(const std::string& email, const std::string& address, Clock::time_point at) {
  std::lock_guard lock(mu_);
  give_back(emails_, email, at);
  give_back(addresses_, address, at);
}
