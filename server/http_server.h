#pragma once
// The service's HTTP server: a deadline on each request's head and body, a worker pool sized for
// many idle keep-alive connections, no shared port, and a stop that does not wait on idle clients.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <set>

struct ServerLimits {
  std::chrono::milliseconds request{20000};     // head and body of one request, all reads together
  std::chrono::milliseconds io{5000};           // one wait for the socket to read or write
  std::chrono::milliseconds keep_alive{5000};   // idle time between two requests on a connection
  std::chrono::milliseconds grace{1000};        // on stop, for requests in flight
  size_t workers = 128;                         // one per open connection, so idle ones starve nobody
};

class ServiceServer final : public httplib::Server {
 public:
  explicit ServiceServer(const ServerLimits& limits);

  /// Stops accepting, gives requests in flight the grace period, then closes every connection.
  /// listen_after_bind() returns once all workers are done. Safe to call from another thread.
  void shutdown();
  /// Widens the listening socket's queue of waiting connections (the library asks for 5, so a
  /// burst of clients would see connections dropped). Call after binding.
  void widen_backlog();

 private:
  bool process_and_close_socket(int sock) override;
  bool wait_idle(class DeadlineStream& strm) const;
  void track(int sock);
  void untrack(int sock);

  ServerLimits limits_;
  std::atomic<bool> stopping_{false};
  std::mutex mu_;
  std::condition_variable drained_;
  std::set<int> open_;
  std::shared_ptr<std::atomic<int>> listen_fd_ = std::make_shared<std::atomic<int>>(-1);
};
