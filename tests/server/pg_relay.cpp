/*
 * Accepts TCP connections on a loopback port and copies bytes between each one and its own
 * connection to a Unix socket. One thread accepts, and a detached thread per client dials the
 * socket and pumps both ways until a side ends. They share the atomic flags and live_, the set of
 * open descriptors guarded by mu_, through which cut() wakes them. The destructor stops the
 * acceptor first and then waits for running_ to reach zero, because the detached threads still use
 * the object.
 */
#include "server/pg_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {
int dial_unix(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return ::close(fd), -1;
  return fd;
}

// Copies what one side has ready to the other; false once either side is done.
bool pump(int from, int to) {
  char buf[65536];
  const ssize_t n = ::recv(from, buf, sizeof buf, 0);
  if (n <= 0) return false;
  for (ssize_t off = 0; off < n;) {
    // send may take part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a closed
    // peer would raise SIGPIPE and could end the test process.
    const ssize_t w = ::send(to, buf + off, size_t(n - off), MSG_NOSIGNAL);
    if (w <= 0) return false;
    off += w;
  }
  return true;
}
}  // namespace

PgRelay::PgRelay(std::string socket_path) : socket_path_(std::move(socket_path)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  socklen_t len = sizeof a;
  // The port in the address is still 0, so the system picks a free one and getsockname reads it
  // back. On failure port_ stays 0 and no thread starts.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    return;
  port_ = ntohs(a.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

PgRelay::~PgRelay() {
  stopping_ = true;
  cut();
  ::shutdown(listener_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  ::close(listener_);
  // Relaying threads end on their own once their sockets are shut down.
  while (running_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void PgRelay::cut() {
  open_ = false;
  std::lock_guard lock(mu_);
  // Shut down but not closed: the relaying thread owns the descriptors, wakes from poll and closes
  // them itself.
  for (int fd : live_) ::shutdown(fd, SHUT_RDWR);
}

void PgRelay::accept_loop() {
  while (!stopping_) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    if (!open_) {
      ::close(client);
      continue;
    }
    // Counted before the thread exists, so the destructor cannot see zero while one is about to
    // start.
    ++running_;
    std::thread([this, client] {
      relay(client);
      --running_;
    }).detach();
  }
}

void PgRelay::relay(int client) {
  const int server = dial_unix(socket_path_);
  {
    std::lock_guard lock(mu_);
    live_.insert(client);
    if (server >= 0) live_.insert(server);
  }
  pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
  while (server >= 0 && !stopping_) {
    // Nothing is read while held, so bytes wait in the sockets' buffers and go on after restore().
    if (held_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    // The 50 ms limit lets a quiet connection notice held_ and stopping_.
    if (::poll(fds, 2, 50) < 0) break;
    if (((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !pump(client, server)) ||
        ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && !pump(server, client)))
      break;
  }
  // Erasing and closing under one lock keeps cut() from shutting down a descriptor number that has
  // since been reused.
  std::lock_guard lock(mu_);
  live_.erase(client);
  live_.erase(server);
  ::close(client);
  if (server >= 0) ::close(server);
}
