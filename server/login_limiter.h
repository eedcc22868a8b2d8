#pragma once
// Counts sign-in attempts per email and per client address over the last minute. An attempt is
// taken before its password is checked, so parallel guesses cannot all pass the count; one that
// succeeds is given back.
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

class LoginLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// Takes one attempt for email and address; false, taking nothing, when either has used up its
  /// attempts within the window.
  bool reserve(const std::string& email, const std::string& address, Clock::time_point now = Clock::now());
  /// Gives back the attempt taken at `at` by a sign-in that succeeded.
  void succeeded(const std::string& email, const std::string& address, Clock::time_point at);

  static constexpr size_t kMaxFailures = 10;     // per email
  static constexpr size_t kMaxPerAddress = 30;   // per client address, over all emails
  static constexpr std::chrono::seconds kWindow{60};

 private:
  using Table = std::unordered_map<std::string, std::deque<Clock::time_point>>;
  void prune(std::deque<Clock::time_point>& q, Clock::time_point now);
  void forget_quiet(Table& t, Clock::time_point now);
  static void give_back(Table& t, const std::string& key, Clock::time_point at);
  Table emails_, addresses_;
  std::mutex mu_;
};
