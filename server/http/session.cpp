#include "server/http/session.h"

#include "server/http/wire.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>

#include <array>

namespace http {
namespace {
constexpr size_t kReadSize = 16u << 10;
// After a last answer, what the client still sends is read and dropped for a while, so that closing
// with unread bytes does not reset the connection before the client has read the answer.
constexpr std::chrono::seconds kLinger{2};
constexpr size_t kDrainCap = 16u << 20;

const std::string& continue_line() {
  static const std::string line = "HTTP/1.1 100 Continue\r\n\r\n";
  return line;
}

// Made at start-up, so sending it needs no memory when memory has run out.
const std::string& out_of_memory_answer() {
  static const std::string answer = [] {
    const std::string body = R"({"error":"the service is short of memory; try again"})";
    return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nCache-Control: no-store\r\n"
           "Retry-After: 1\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }();
  return answer;
}

bool is_form(const Request& req) {
  const std::string type = req.get_header_value("Content-Type");
  return same_name(std::string_view(type).substr(0, type.find(';')), "application/x-www-form-urlencoded");
}

// Reads are answered on the loop that read them. A request that may wait (a write waits for the
// database's write lock, a sign-in spends a password check) goes to the workers, so that it never
// holds up the other connections of its loop.
bool may_wait(const Request& req) { return req.method != "GET" && req.method != "HEAD"; }

bool expects_continue(const Request& req) {
  return req.version >= 11 && same_name(req.get_header_value("Expect"), "100-continue");
}
}  // namespace

Session::Session(tcp::socket socket, Hub& hub, std::string address, std::string key, bool admitted)
    : socket_(std::move(socket)), timer_(socket_.get_executor()), hub_(hub), address_(std::move(address)),
      key_(std::move(key)), admitted_(admitted) {
  out_of_memory_answer();
}

Session::~Session() {
  give_back_budget();
  if (admitted_) hub_.admission.leave(key_);
  else --hub_.refusing;
  if (!registered_) return;
  {
    std::lock_guard lock(hub_.mu);
    hub_.sessions.erase(this);
  }
  hub_.gone.notify_all();
}

// Every step runs through this: whatever throws (memory, above all) ends this connection only.
template <class F>
void Session::safely(F&& f) {
  try {
    f();
  } catch (...) {
    out_of_memory();
  }
}

void Session::out_of_memory() {
  if (phase_ == Phase::Closed || writing_) return close();
  phase_ = Phase::Lingering;
  writing_ = true;
  net::async_write(socket_, net::buffer(out_of_memory_answer()), [self = shared_from_this()](error_code ec, size_t) {
    self->writing_ = false;
    if (ec || self->phase_ == Phase::Closed) return self->close();
    self->safely([&] { self->linger(); });
  });
}

void Session::start() {
  {
    std::lock_guard lock(hub_.mu);
    hub_.sessions.insert(this);
  }
  registered_ = true;
  error_code ec;
  socket_.set_option(tcp::no_delay(true), ec);  // head and body leave in one go, not after a delayed ACK
  req_.remote_addr = address_;
  if (hub_.stopping) return close();
  if (admitted_) return idle();
  safely([&] {
    res_.status = 503;
    res_.set_header("Retry-After", "1");
    hub_.router.complete(res_, "the service has too many connections open; try again");
    close_after_ = true;
    answer();
  });
}

void Session::stop() {
  if (phase_ == Phase::Idle) return close();
  close_after_ = true;
}

void Session::close() {
  if (phase_ == Phase::Closed) return;
  phase_ = Phase::Closed;
  error_code ec;
  socket_.close(ec);
  timer_.cancel();
  give_back_budget();
}

// Waiting costs no buffer: only the socket's readiness is watched.
void Session::idle() {
  phase_ = Phase::Idle;
  arm(Clock::now() + hub_.limits.idle);
  reading_ = true;
  socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& ec) {
    self->reading_ = false;
    self->safely([&] { self->on_readable(ec); });
  });
}

void Session::on_readable(const error_code& ec) {
  if (phase_ != Phase::Idle) return;
  if (ec) return close();
  begin_request();
  read_some();
}

void Session::begin_request() {
  phase_ = Phase::Reading;
  head_seen_ = false;
  head_scan_ = 0;
  parser_.emplace(req_, hub_.limits.header_lines, hub_.limits.header_bytes, hub_.router.payload_max_length());
  const auto now = Clock::now();
  request_deadline_ = now + hub_.limits.request;
  arm(std::min(now + hub_.limits.head, request_deadline_));
}

void Session::read_some() {
  if (reading_) return;
  reading_ = true;
  socket_.async_read_some(buffer_.prepare(kReadSize), [self = shared_from_this()](const error_code& ec, size_t n) {
    self->reading_ = false;
    self->safely([&] { self->on_read(ec, n); });
  });
}

void Session::on_read(const error_code& ec, size_t n) {
  if (phase_ == Phase::Closed) return;
  if (phase_ == Phase::Lingering) {
    drained_ += n;
    return ec || drained_ > kDrainCap ? close() : read_some();
  }
  if (ec) return close();
  if (phase_ != Phase::Reading) return;  // an early answer is on its way; the rest is dropped after it
  buffer_.commit(n);
  parse();
}

// Once the whole head is in, and only once: each byte is searched once, however it trickles in.
void Session::prepare_head() {
  if (head_seen_ || head_scan_ == SIZE_MAX) return;
  const std::string_view in(static_cast<const char*>(buffer_.data().data()), buffer_.size());
  const size_t from = head_scan_ > 3 ? head_scan_ - 3 : 0;
  const size_t end = in.substr(0, hub_.limits.header_bytes).find("\r\n\r\n", from);
  head_scan_ = std::min(in.size(), hub_.limits.header_bytes);
  if (end == std::string_view::npos) return;
  parser_->mask_controls(static_cast<char*>(buffer_.data().data()), end + 2);
  head_scan_ = SIZE_MAX;
}

void Session::parse() {
  while (phase_ == Phase::Reading) {
    prepare_head();
    error_code ec;
    const size_t used = parser_->put(buffer_.data(), ec);
    buffer_.consume(used);
    if (ec == boost::beast::http::error::need_more) break;
    if (ec && RequestParser::too_large(ec))
      return fail(431, "the request's head is too large: at most " + std::to_string(hub_.limits.header_lines) +
                           " header lines and " + std::to_string(hub_.limits.header_bytes) + " bytes");
    if (ec) return fail(400, "");
    if (parser_->is_header_done() && !head_seen_) {
      head_seen_ = true;
      if (!on_head()) return;
    }
    if (parser_->is_done()) return dispatch();
    if (buffer_.size() == 0) break;
  }
  if (phase_ == Phase::Reading) read_some();
}

// The head is whole: refusals that need no body are answered now, before it is read.
bool Session::on_head() {
  arm(request_deadline_);
  if (hub_.router.screen(req_, res_)) {
    close_after_ = true;
    answer();
    return false;
  }
  const auto length = parser_->content_length().value_or(0);
  if (length > hub_.router.payload_max_length()) {
    fail(413, "");
    return false;
  }
  if (length > kMaxFormBytes && is_form(req_)) {
    fail(413, "a form's body is larger than " + std::to_string(kMaxFormBytes >> 10) + " KiB");
    return false;
  }
  if (length > 0 && !take_budget(length)) {
    res_.set_header("Retry-After", "1");
    fail(503, "the service is busy; try again");
    return false;
  }
  req_.body.reserve(length);
  parser_->eager(true);
  if (length == 0 || !expects_continue(req_) || buffer_.size() > 0) return true;
  writing_ = true;
  net::async_write(socket_, net::buffer(continue_line()), [self = shared_from_this()](error_code ec, size_t) {
    self->writing_ = false;
    if (ec) return self->close();
    self->safely([&] { self->go_on_after_continue(); });
  });
  return false;
}

void Session::go_on_after_continue() {
  if (phase_ == Phase::Reading) read_some();
}

void Session::dispatch() {
  phase_ = Phase::Handling;
  timer_.cancel();
  close_after_ = close_after_ || !parser_->keep_alive() || hub_.stopping;
  if (is_form(req_)) parse_fields(req_.body, req_.params);
  if (!hub_.limits.reads_may_wait && !may_wait(req_)) {
    hub_.router.handle(req_, res_);
    return handled();
  }
  // Until handled() the loop leaves the request and its answer to the worker.
  net::post(hub_.workers, [self = shared_from_this()] {
    try {
      self->hub_.router.handle(self->req_, self->res_);
      net::post(self->executor(), [self] { self->safely([&] { self->handled(); }); });
    } catch (...) {
      // No memory to hand the answer back: the connection closes as its last owner lets go.
    }
  });
}

void Session::handled() {
  if (phase_ == Phase::Closed) return;
  std::string().swap(req_.body);
  give_back_budget();
  answer();
}

void Session::fail(int status, const std::string& why) {
  if (writing_) return close();
  res_.status = status;
  res_.body.clear();
  hub_.router.complete(res_, why);
  close_after_ = true;
  answer();
}

void Session::answer() {
  phase_ = Phase::Writing;
  close_after_ = close_after_ || hub_.stopping;
  head_ = answer_head(res_, !close_after_, req_.version);
  const bool body = req_.method != "HEAD" && res_.status != 204 && res_.status != 304;
  arm(Clock::now() + hub_.limits.request);
  writing_ = true;
  const std::array<net::const_buffer, 2> parts{net::buffer(head_), net::buffer(res_.body.data(), body ? res_.body.size() : 0)};
  net::async_write(socket_, parts, [self = shared_from_this()](const error_code& ec, size_t) {
    self->writing_ = false;
    self->safely([&] { self->on_written(ec); });
  });
}

void Session::on_written(const error_code& ec) {
  if (phase_ == Phase::Closed) return;
  if (ec) return close();
  if (close_after_ || hub_.stopping) return linger();
  next_request();
}

void Session::next_request() {
  req_ = Request();
  req_.remote_addr = address_;
  res_ = Response();
  parser_.reset();
  if (buffer_.size() == 0) {
    buffer_.shrink_to_fit();
    return idle();
  }
  begin_request();  // the next request came with the last one
  parse();
}

void Session::linger() {
  phase_ = Phase::Lingering;
  res_ = Response();
  error_code ec;
  socket_.shutdown(tcp::socket::shutdown_send, ec);
  if (ec) return close();
  buffer_.consume(buffer_.size());
  arm(Clock::now() + kLinger);
  read_some();
}

void Session::arm(Clock::time_point at) {
  timer_.expires_at(at);
  timer_.async_wait([self = shared_from_this()](const error_code& ec) {
    self->safely([&] { self->on_timer(ec); });
  });
}

void Session::on_timer(const error_code& ec) {
  if (ec == net::error::operation_aborted || phase_ == Phase::Closed) return;
  if (timer_.expiry() > Clock::now()) return;  // armed again since
  switch (phase_) {
    case Phase::Reading: return fail(400, "the request did not arrive within its time limit");
    case Phase::Handling: return;
    default: return close();
  }
}

bool Session::take_budget(size_t n) {
  size_t now = hub_.body_bytes.load();
  do {
    if (now + n > hub_.limits.body_bytes) return false;
  } while (!hub_.body_bytes.compare_exchange_weak(now, now + n));
  budget_ = n;
  return true;
}

void Session::give_back_budget() {
  hub_.body_bytes -= budget_;
  budget_ = 0;
}

}  // namespace http
