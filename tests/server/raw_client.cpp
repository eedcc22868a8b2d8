/*
 * Sends hand-built HTTP requests over plain loopback sockets, so a test controls the bytes, the
 * pauses and the source address. raw_request builds the text of a request, which a caller can cut
 * into pieces. raw_exchange connects through raw_connect, sends the pieces, lets raw_read collect
 * the answer, and splits it into status, head and body. The descriptor from raw_connect belongs to
 * the caller, since raw_read leaves it open.
 */
#include "server/raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using Clock = std::chrono::steady_clock;

int raw_connect(int port, const std::string& source) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  if (!source.empty()) {
    // The port stays 0, so bind fixes the address and the system picks a free port.
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return ::close(fd), -1;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return ::close(fd), -1;
  return fd;
}

// A whole answer with Content-Length ends the read early.
std::string raw_read(int fd, Clock::time_point until) {
  std::string in;
  char buf[65536];
  for (;;) {
    // Recomputed each round, so an answer that trickles in cannot stretch the wait past the
    // deadline.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, size_t(n));
    // With the blank line at offset 40 and "Content-Length: 5", the answer is whole at 40 + 4 + 5
    // = 49 bytes. Requiring cl < end ignores the same words inside a body.
    const auto end = in.find("\r\n\r\n");
    const auto cl = in.find("Content-Length: ");
    if (end != std::string::npos && cl != std::string::npos && cl < end &&
        in.size() >= end + 4 + std::stoul(in.substr(cl + 16)))
      break;
  }
  return in;
}

std::string raw_request(const std::string& method, const std::string& path, const std::vector<std::string>& headers,
                        const std::string& body) {
  std::string r = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (const std::string& h : headers) r += h + "\r\n";
  // An empty POST or PUT still states a length of 0.
  if (!body.empty() || method == "POST" || method == "PUT") r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return r + "\r\n" + body;
}

RawAnswer raw_exchange(int port, const RawRequest& r, std::chrono::milliseconds wait) {
  RawAnswer a;
  int fd = raw_connect(port, r.source);
  if (fd < 0) return a;
  const auto start = Clock::now();
  for (size_t i = 0; i < r.pieces.size(); ++i) {
    if (i && r.pause.count()) std::this_thread::sleep_for(r.pause);
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0) break;  // answered or closed already: stop sending
    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of killing the test
    // with SIGPIPE.
    if (::send(fd, r.pieces[i].data(), r.pieces[i].size(), MSG_NOSIGNAL) < 0) break;
  }
  const std::string in = raw_read(fd, start + wait);
  a.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(fd);
  const auto end = in.find("\r\n\r\n");
  if (in.compare(0, 9, "HTTP/1.1 ") == 0 && end != std::string::npos) {
    a.status = std::stoi(in.substr(9, 3));
    a.head = in.substr(0, end);
    a.body = in.substr(end + 4);
  }
  return a;
}
