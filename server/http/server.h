#pragma once
// The service's HTTP server. Event-driven: a connection that sends nothing holds no thread, only a
// timer. Caps on a request's head, on connections in all and per address, and on the bodies read
// at once; deadlines per connection; a stop that gives requests in flight a grace period and then
// closes every connection.
#include "server/http/router.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace http {

struct Limits {
  size_t header_lines = 100;              // header lines of one request
  size_t header_bytes = 32u << 10;        // request line and header lines together
  size_t connections = 4096;              // open connections in all
  size_t per_address = 128;               // open connections of one client address (IPv6: its /64)
  std::chrono::milliseconds head{10000};     // a request's head, from its first byte
  std::chrono::milliseconds request{20000};  // a request's head and body together; also its answer's writing
  std::chrono::milliseconds idle{5000};      // a connection waiting for its next (or first) request
  std::chrono::milliseconds grace{1000};     // on stop, for requests in flight
  size_t threads = 16;                    // event loops, and as many workers for requests that may wait
  size_t body_bytes = 256u << 20;         // bodies being read or handled at once, all connections
  bool reads_may_wait = false;            // reads too go to the workers (their store is across a network)
};

class Server {
 public:
  /// A server answering through router, which must outlive it.
  Server(const Router& router, const Limits& limits);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  /// Listens on address:port (0 picks a free port; the port is never shared); the port, or -1.
  int listen(const std::string& address, int port);
  /// Serves until shutdown() has closed every connection.
  void run();
  /// Stops accepting, gives requests in flight the grace period, then closes every connection.
  /// Safe from any thread.
  void shutdown();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace http
