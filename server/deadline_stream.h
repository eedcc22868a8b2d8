#pragma once
// A connection's byte stream whose reads share one deadline per request, so a client that
// trickles its head or body a byte at a time cannot hold a worker past that deadline.
#include <httplib.h>

#include <chrono>
#include <string>

class DeadlineStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  /// Wraps an accepted socket; io_limit bounds each single wait, as the library's own timeouts do.
  DeadlineStream(int sock, std::chrono::milliseconds io_limit);

  /// Starts the next request: its head and body must arrive within limit from now.
  void start_request(std::chrono::milliseconds limit) { deadline_ = Clock::now() + limit; }
  /// Whether the current request ran past its deadline.
  bool expired() const { return Clock::now() >= deadline_; }
  /// Whether bytes of a next request are waiting or arrive within wait (false also when closed).
  bool wait_for_request(std::chrono::milliseconds wait) const;

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return sock_; }

 private:
  int poll_for(short events, std::chrono::milliseconds wait) const;

  int sock_;
  std::chrono::milliseconds io_limit_;
  Clock::time_point deadline_ = Clock::time_point::max();
  char buf_[4096];
  size_t begin_ = 0, end_ = 0;
};
