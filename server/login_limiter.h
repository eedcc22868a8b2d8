#pragma once
// Counts failed sign-ins per email over the last minute.
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

class LoginLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// True when this email has failed more than the allowed number of times within the window.
  bool blocked(const std::string& email, Clock::time_point now = Clock::now());
  /// Records one failed sign-in.
  void failed(const std::string& email, Clock::time_point now = Clock::now());

  static constexpr size_t kMaxFailures = 10;
  static constexpr std::chrono::seconds kWindow{60};

 private:
  void prune(std::deque<Clock::time_point>& q, Clock::time_point now);
  std::unordered_map<std::string, std::deque<Clock::time_point>> fails_;
  std::mutex mu_;
};
