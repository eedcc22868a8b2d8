#include "server/http/server.h"

#include "server/http/session.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include <cstdio>
#include <thread>
#include <vector>

namespace http {
namespace {
// Refused connections are told why; past this many at once they are only closed.
constexpr size_t kMaxRefusing = 256;
constexpr std::chrono::milliseconds kAcceptPause{50};
constexpr std::chrono::milliseconds kLastWait{1000};

// Connections are counted per address; an IPv6 client holds a whole /64, so that is its address.
std::string admission_key(const net::ip::address& a) {
  if (a.is_v4()) return a.to_string();
  const auto v6 = a.to_v6();
  if (v6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
  auto bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return net::ip::address_v6(bytes).to_string() + "/64";
}

bool out_of_descriptors(const boost::system::error_code& ec) {
  return ec == net::error::no_descriptors || ec == net::error::no_buffer_space || ec == net::error::no_memory ||
         ec.value() == ENFILE;
}
}  // namespace

struct Server::Impl {
  Impl(const Router& router, const Limits& limits)
      : ioc(int(limits.threads)), acceptor(ioc), pause(ioc), hub(router, limits) {}

  void accept();
  void on_accept(const boost::system::error_code& ec, tcp::socket socket);
  void admit(tcp::socket socket);
  template <class F> void each_session(F f);
  bool wait_until_empty(std::chrono::milliseconds limit);

  net::io_context ioc;
  tcp::acceptor acceptor;
  net::steady_timer pause;
  Hub hub;
};

void Server::Impl::accept() {
  acceptor.async_accept(net::make_strand(ioc), [this](const boost::system::error_code& ec, tcp::socket socket) {
    on_accept(ec, std::move(socket));
  });
}

void Server::Impl::on_accept(const boost::system::error_code& ec, tcp::socket socket) {
  if (!acceptor.is_open() || hub.stopping) return;
  if (out_of_descriptors(ec)) {
    // No file left: wait for connections to close instead of spinning on the same failure.
    pause.expires_after(kAcceptPause);
    pause.async_wait([this](const boost::system::error_code& e) {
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
  std::string key;
  bool admitted = false;
  try {
    key = admission_key(peer.address());
    admitted = hub.admission.enter(key);
    if (!admitted && hub.refusing >= kMaxRefusing) return;
    if (!admitted) ++hub.refusing;
    std::make_shared<Session>(std::move(socket), hub, peer.address().to_string(), key, admitted)->start();
  } catch (...) {
    // Out of memory before the connection had a session: it only closes.
    if (admitted) hub.admission.leave(key);
  }
}

template <class F>
void Server::Impl::each_session(F f) {
  std::lock_guard lock(hub.mu);
  for (Session* s : hub.sessions)
    if (auto live = s->weak_from_this().lock()) net::post(live->executor(), [live, f] { f(*live); });
}

bool Server::Impl::wait_until_empty(std::chrono::milliseconds limit) {
  std::unique_lock lock(hub.mu);
  return hub.gone.wait_for(lock, limit, [this] { return hub.sessions.empty(); });
}

Server::Server(const Router& router, const Limits& limits) : impl_(std::make_unique<Impl>(router, limits)) {}

Server::~Server() = default;

int Server::listen(const std::string& address, int port) {
  boost::system::error_code ec;
  auto ip = net::ip::make_address(address, ec);
  if (ec) return -1;
  const tcp::endpoint at(ip, static_cast<unsigned short>(port));
  tcp::acceptor& a = impl_->acceptor;
  a.open(at.protocol(), ec);
  // Reuse of a closed port's address only; the port itself is never shared with another server.
  if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) a.bind(at, ec);
  if (!ec) a.listen(1024, ec);
  if (ec) return a.close(ec), -1;
  return a.local_endpoint().port();
}

void Server::run() {
  impl_->accept();
  auto serve = [this] {
    for (;;) {
      try {
        impl_->ioc.run();
        return;
      } catch (...) {
        // A step that threw past its own guard: the loop and every other connection go on.
      }
    }
  };
  std::vector<std::thread> threads;
  try {
    for (size_t i = 1; i < impl_->hub.limits.threads; ++i) threads.emplace_back(serve);
  } catch (...) {
    // Fewer threads than asked for (no memory for their stacks): serve with those there are.
  }
  serve();
  for (auto& t : threads) t.join();
}

void Server::shutdown() {
  impl_->hub.stopping = true;
  net::post(impl_->ioc, [this] {
    boost::system::error_code ec;
    impl_->acceptor.close(ec);
    impl_->pause.cancel();
  });
  impl_->each_session([](Session& s) { s.stop(); });
  if (!impl_->wait_until_empty(impl_->hub.limits.grace)) {
    impl_->each_session([](Session& s) { s.close(); });
    impl_->wait_until_empty(kLastWait);
  }
  impl_->ioc.stop();
}

}  // namespace http
