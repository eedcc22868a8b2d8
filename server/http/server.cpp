#include "server/http/server.h"

#include "server/http/address_key.h"
#include "server/http/session.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/executor_work_guard.hpp>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace http {
namespace {
// Refused connections are told why; past this many at once they are only closed.
constexpr size_t kMaxRefusing = 256;
constexpr std::chrono::milliseconds kAcceptPause{50};
constexpr std::chrono::milliseconds kLastWait{1000};

bool out_of_descriptors(const boost::system::error_code& ec) {
  return ec == net::error::no_descriptors || ec == net::error::no_buffer_space || ec == net::error::no_memory ||
         ec.value() == ENFILE;
}
}  // namespace

// One event loop per thread: a request is read, handled and answered on the thread that saw it
// arrive, with no hand-over and no lock between threads; connections are dealt out in turn.
struct Server::Impl {
  using Guard = net::executor_work_guard<net::io_context::executor_type>;

  Impl(const Router& router, const Limits& limits) : hub(router, limits) {
    for (size_t i = 0; i < std::max<size_t>(1, limits.threads); ++i) {
      loops.push_back(std::make_unique<net::io_context>(1));
      guards.emplace_back(loops.back()->get_executor());
    }
    acceptor.emplace(*loops[0]);
    pause.emplace(*loops[0]);
  }

  // Requests on the workers finish first; their connections then go with the loops they belong to,
  // while the hub they count themselves in is still there.
  ~Impl() { hub.workers.join(); }

  void accept();
  void on_accept(const boost::system::error_code& ec, tcp::socket socket);
  void admit(tcp::socket socket);
  template <class F> void each_session(F f);
  bool wait_until_empty(std::chrono::milliseconds limit);

  Hub hub;
  std::vector<std::unique_ptr<net::io_context>> loops;
  std::vector<Guard> guards;  // keep every loop running while it has no connection
  size_t next = 0;
  size_t running = 1;  // loops with a thread, the first ones
  std::optional<tcp::acceptor> acceptor;
  std::optional<net::steady_timer> pause;
};

void Server::Impl::accept() {
  net::io_context& loop = *loops[next++ % running];
  acceptor->async_accept(loop, [this](const boost::system::error_code& ec, tcp::socket socket) {
    on_accept(ec, std::move(socket));
  });
}

void Server::Impl::on_accept(const boost::system::error_code& ec, tcp::socket socket) {
  if (!acceptor->is_open() || hub.stopping) return;
  if (out_of_descriptors(ec)) {
    // No file left: wait for connections to close instead of spinning on the same failure.
    pause->expires_after(kAcceptPause);
    pause->async_wait([this](const boost::system::error_code& e) {
      if (!e) accept();
    });
    return;
  }
  if (!ec) admit(std::move(socket));
  accept();
}

void Server::Impl::admit(tcp::socket socket) {
  boost::system::error_code ec;
  const auto peer = socket.remote_endpoint(ec);
  if (ec) return;
  std::string address, key;
  bool admitted = false;
  try {
    address = peer.address().to_string();
    key = address_key(address);
    admitted = hub.admission.enter(key);
    if (!admitted && hub.refusing >= kMaxRefusing) return;
    if (!admitted) ++hub.refusing;
    std::make_shared<Session>(std::move(socket), hub, std::move(address), key, admitted)->start();
  } catch (...) {
    // Out of memory before the connection had a session: it only closes.
    if (admitted) hub.admission.leave(key);
  }
}

// The sessions are collected under the lock and told outside it: the last owner of a session may
// be this very call, and its end takes the lock.
template <class F>
void Server::Impl::each_session(F f) {
  std::vector<std::shared_ptr<Session>> live;
  {
    std::lock_guard lock(hub.mu);
    for (Session* s : hub.sessions)
      if (auto owner = s->weak_from_this().lock()) live.push_back(std::move(owner));
  }
  for (auto& s : live) net::post(s->executor(), [s, f] { f(*s); });
}

bool Server::Impl::wait_until_empty(std::chrono::milliseconds limit) {
  std::unique_lock lock(hub.mu);
  return hub.gone.wait_for(lock, limit, [this] { return hub.sessions.empty(); });
}

Server::Server(const Router& router, const Limits& limits) : impl_(std::make_unique<Impl>(router, limits)) {}

Server::~Server() = default;

int Server::listen(const std::string& address, int port) {
  boost::system::error_code ec;
  tcp::endpoint at(net::ip::make_address(address, ec), static_cast<unsigned short>(port));
  if (ec) {
    // A name such as "localhost": its first address.
    tcp::resolver resolver(*impl_->loops[0]);
    const auto found = resolver.resolve(address, std::to_string(port), tcp::resolver::numeric_service, ec);
    if (ec || found.empty()) return -1;
    at = found.begin()->endpoint();
  }
  tcp::acceptor& a = *impl_->acceptor;
  a.open(at.protocol(), ec);
  // Reuse of a closed port's address only; the port itself is never shared with another server.
  if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) a.bind(at, ec);
  if (!ec) a.listen(1024, ec);
  if (ec) return a.close(ec), -1;
  return a.local_endpoint().port();
}

void Server::run() {
  auto serve = [](net::io_context& loop) {
    for (;;) {
      try {
        loop.run();
        return;
      } catch (...) {
        // A step that threw past its own guard: the loop and every other connection go on.
      }
    }
  };
  std::vector<std::thread> threads;
  size_t started = 1;
  try {
    for (; started < impl_->loops.size(); ++started) threads.emplace_back(serve, std::ref(*impl_->loops[started]));
  } catch (...) {
    // No memory for another thread's stack: connections go to the loops that have a thread.
  }
  impl_->running = started;
  impl_->accept();
  serve(*impl_->loops[0]);
  for (auto& t : threads) t.join();
}

void Server::shutdown() {
  impl_->hub.stopping = true;
  net::post(*impl_->loops[0], [this] {
    boost::system::error_code ec;
    impl_->acceptor->close(ec);
    impl_->pause->cancel();
  });
  impl_->each_session([](Session& s) { s.stop(); });
  if (!impl_->wait_until_empty(impl_->hub.limits.grace)) {
    impl_->each_session([](Session& s) { s.close(); });
    impl_->wait_until_empty(kLastWait);
  }
  for (auto& g : impl_->guards) g.reset();
  for (auto& loop : impl_->loops) loop->stop();
}

}  // namespace http
