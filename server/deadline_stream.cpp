/*
 * Carries a connection's bytes over a socket, polling before every receive or send so that neither
 * waits without bound. Received bytes pass through a small buffer, and the readiness checks look
 * there first because poll cannot see bytes already taken off the socket. Reads are held to both
 * the request deadline and the per-wait limit, writes to the per-wait limit alone.
 */
#include "server/deadline_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// A family other than IPv4 or IPv6 gives an empty ip and leaves port as the caller set it.
void address_of(const sockaddr_storage& a, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {0};
  if (a.ss_family == AF_INET) {
    auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (a.ss_family == AF_INET6) {
    auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  }
  ip = text;
}
}  // namespace

DeadlineStream::DeadlineStream(int sock, std::chrono::milliseconds io_limit) : sock_(sock), io_limit_(io_limit) {}

// Returns 1 when ready, 0 on timeout and -1 on error. A signal restarts the poll with only the
// time left: a 500 ms wait interrupted after 200 ms goes on for about 300.
int DeadlineStream::poll_for(short events, std::chrono::milliseconds wait) const {
  pollfd p{sock_, events, 0};
  const auto end = Clock::now() + wait;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    int n = ::poll(&p, 1, int(std::max<long long>(0, left)));
    if (n > 0) return (p.revents & POLLNVAL) ? -1 : 1;
    if (n == 0 || errno != EINTR) return n;
  }
}

bool DeadlineStream::wait_for_request(std::chrono::milliseconds wait) const {
  if (begin_ < end_) return true;
  if (poll_for(POLLIN, wait) <= 0) return false;
  char c;
  // A closed connection also polls as readable, so peeking one byte tells data from end of stream
  // and leaves that byte for read.
  return ::recv(sock_, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

bool DeadlineStream::is_readable() const {
  if (begin_ < end_) return true;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  if (left.count() <= 0) return false;
  return poll_for(POLLIN, std::min(left, io_limit_)) > 0;
}

bool DeadlineStream::is_writable() const { return poll_for(POLLOUT, io_limit_) > 0; }

ssize_t DeadlineStream::read(char* ptr, size_t size) {
  if (begin_ == end_) {
    if (!is_readable()) return -1;
    ssize_t n;
    do n = ::recv(sock_, buf_, sizeof buf_, 0);
    while (n < 0 && errno == EINTR);
    // 0 means the peer closed; the buffer stays empty.
    if (n <= 0) return n;
    begin_ = 0;
    end_ = size_t(n);
  }
  const size_t n = std::min(size, end_ - begin_);
  std::memcpy(ptr, buf_ + begin_, n);
  begin_ += n;
  return ssize_t(n);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  ssize_t n;
  // Without MSG_NOSIGNAL a vanished peer would raise SIGPIPE, which by default ends the process.
  // The count may be less than size.
  do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
  while (n < 0 && errno == EINTR);
  return n;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) address_of(a, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &len) == 0) address_of(a, ip, port);
}
