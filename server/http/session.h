#pragma once
// One client connection: waits for a request without holding a thread, reads it within its
// deadlines and caps, answers it through the router, and closes without losing its last answer.
#include "server/http/admission.h"
#include "server/http/request_parser.h"
#include "server/http/server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace http {

namespace net = boost::asio;
using tcp = net::ip::tcp;

class Session;

/// What every connection of one server shares.
struct Hub {
  Hub(const Router& r, const Limits& l)
      : router(r), limits(l), admission(l.connections, l.per_address), workers(std::max<size_t>(1, l.threads)) {}

  const Router& router;
  const Limits limits;
  Admission admission;
  std::atomic<size_t> body_bytes{0};  // taken by bodies being read or handled
  std::atomic<size_t> refusing{0};    // refused connections still being told so
  std::atomic<bool> stopping{false};
  std::mutex mu;
  std::condition_variable gone;       // a session left
  std::set<Session*> sessions;
  net::thread_pool workers;           // runs the requests that may wait
};

class Session final : public std::enable_shared_from_this<Session> {
 public:
  /// A connection from address; admitted under key when it holds a place in the hub's admission,
  /// else it is only told that the service is full.
  Session(tcp::socket socket, Hub& hub, std::string address, std::string key, bool admitted);
  ~Session();

  void start();
  /// The server stops: a waiting connection closes now, a busy one after its answer.
  void stop();
  /// Closes at once.
  void close();
  tcp::socket::executor_type executor() { return socket_.get_executor(); }

 private:
  enum class Phase { Idle, Reading, Handling, Writing, Lingering, Closed };
  using Clock = std::chrono::steady_clock;
  using error_code = boost::beast::error_code;

  template <class F> void safely(F&& f);
  void idle();
  void on_readable(const error_code& ec);
  void begin_request();
  void read_some();
  void on_read(const error_code& ec, size_t n);
  void parse();
  void prepare_head();
  bool on_head();
  void go_on_after_continue();
  void dispatch();
  void handled();
  void fail(int status, const std::string& why);
  void answer();
  void on_written(const error_code& ec);
  void next_request();
  void linger();
  void arm(Clock::time_point at);
  void on_timer(const error_code& ec);
  bool take_budget(size_t n);
  void give_back_budget();
  void out_of_memory();

  tcp::socket socket_;
  net::steady_timer timer_;
  Hub& hub_;
  const std::string address_, key_;
  const bool admitted_;
  bool registered_ = false;
  Phase phase_ = Phase::Idle;
  bool reading_ = false;  // a wait or read is outstanding
  bool writing_ = false;
  bool close_after_ = false;
  bool head_seen_ = false;
  boost::beast::flat_buffer buffer_;
  Request req_;
  std::optional<RequestParser> parser_;
  Response res_;
  std::string head_;
  size_t budget_ = 0;   // body bytes taken from the hub
  size_t drained_ = 0;  // bytes thrown away while lingering
  size_t head_scan_ = 0;  // how far the head was searched for its end
  Clock::time_point request_deadline_;
};

}  // namespace http
