// service_load: a closed-loop HTTP load client for the local service. N keep-alive connections,
// spread over one or more instances, each sends its request again as soon as its answer is in,
// for a fixed time; prints answers a second, the median and the 99th percentile.
//
//   service_load --target 127.0.0.1:8787 [--target ...] --conns 8 --seconds 5
//     --method GET --path /api/projects --header 'Authorization: Bearer ...' [--body-file F]
//     [--paths-file F] [--tokens-file F]
// With a paths or tokens file (one a line), connection i uses line i (modulo their number), as
// many users would: each their own game, each their own account.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct Target {
  std::string host;
  int port = 0;
};

struct Plan {
  std::vector<Target> targets;
  int conns = 8;
  double seconds = 5;
  std::string method = "GET", path = "/", body;
  std::vector<std::string> headers, paths, tokens;
};

std::vector<std::string> lines_of(const std::string& file) {
  std::ifstream f(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(f, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

struct Tally {
  std::vector<double> ms;  // latency of each answer
  long ok = 0, refused = 0, failed = 0;
};

int dial(const Target& t) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(t.port));
  inet_pton(AF_INET, t.host.c_str(), &a.sin_addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

bool send_all(int fd, const std::string& s) {
  for (size_t off = 0; off < s.size();) {
    ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
    if (n <= 0) return false;
    off += size_t(n);
  }
  return true;
}

// Reads one answer (Content-Length bodies only); gives the status, or 0 when the connection broke;
// closing tells whether the service ends the connection after it.
int read_answer(int fd, std::string& buf, bool& closing) {
  size_t head_end;
  while ((head_end = buf.find("\r\n\r\n")) == std::string::npos) {
    char chunk[65536];
    ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return 0;
    buf.append(chunk, size_t(n));
  }
  const int status = std::atoi(buf.c_str() + 9);
  size_t length = 0;
  std::string head = buf.substr(0, head_end);
  std::transform(head.begin(), head.end(), head.begin(), ::tolower);
  if (auto p = head.find("content-length:"); p != std::string::npos) length = std::stoul(head.substr(p + 15));
  closing = head.find("connection: close") != std::string::npos;
  const size_t need = head_end + 4 + length;
  while (buf.size() < need) {
    char chunk[1 << 16];
    ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return 0;
    buf.append(chunk, size_t(n));
  }
  buf.erase(0, need);
  return status;
}

std::string request_text(const Plan& p, const Target& t, size_t conn) {
  std::ostringstream r;
  const std::string& path = p.paths.empty() ? p.path : p.paths[conn % p.paths.size()];
  r << p.method << ' ' << path << " HTTP/1.1\r\nHost: " << t.host << ':' << t.port << "\r\n";
  for (const std::string& h : p.headers) r << h << "\r\n";
  if (!p.tokens.empty()) r << "Authorization: Bearer " << p.tokens[conn % p.tokens.size()] << "\r\n";
  if (!p.body.empty() || p.method == "POST" || p.method == "PUT")
    r << "Content-Type: application/json\r\nContent-Length: " << p.body.size() << "\r\n";
  r << "\r\n" << p.body;
  return r.str();
}

void run_connection(const Plan& p, size_t conn, Clock::time_point end, Tally& tally) {
  const Target& t = p.targets[conn % p.targets.size()];
  const std::string req = request_text(p, t, conn);
  std::string buf;
  int fd = -1;
  while (Clock::now() < end) {
    if (fd < 0 && (fd = dial(t)) < 0) {
      ++tally.failed;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    const auto t0 = Clock::now();
    bool closing = false;
    const int status = send_all(fd, req) ? read_answer(fd, buf, closing) : 0;
    if (status == 0 || closing) {
      ::close(fd);
      fd = -1;
      buf.clear();
    }
    if (status == 0) {
      ++tally.failed;
      continue;
    }
    tally.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    (status < 300 ? tally.ok : tally.refused)++;
  }
  if (fd >= 0) ::close(fd);
}

bool parse(int argc, char** argv, Plan& p) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string k = argv[i], v = argv[i + 1];
    if (k == "--target") {
      const auto colon = v.rfind(':');
      p.targets.push_back({v.substr(0, colon), std::atoi(v.c_str() + colon + 1)});
    } else if (k == "--conns") p.conns = std::atoi(v.c_str());
    else if (k == "--seconds") p.seconds = std::atof(v.c_str());
    else if (k == "--method") p.method = v;
    else if (k == "--path") p.path = v;
    else if (k == "--header") p.headers.push_back(v);
    else if (k == "--body-file") {
      std::ifstream f(v, std::ios::binary);
      p.body.assign(std::istreambuf_iterator<char>(f), {});
    } else if (k == "--paths-file") p.paths = lines_of(v);
    else if (k == "--tokens-file") p.tokens = lines_of(v);
    else return false;
  }
  return !p.targets.empty() && p.conns > 0 && argc % 2 == 1;
}
}  // namespace

int main(int argc, char** argv) {
  Plan p;
  if (!parse(argc, argv, p)) {
    std::cerr << "usage: service_load --target HOST:PORT [--target ...] [--conns N] [--seconds S] [--method M]\n"
                 "       [--path P] [--header 'K: V' ...] [--body-file F] [--paths-file F] [--tokens-file F]\n";
    return 2;
  }
  std::vector<Tally> tallies(size_t(p.conns));
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(p.seconds));
  for (int c = 0; c < p.conns; ++c)
    threads.emplace_back(run_connection, std::cref(p), size_t(c), end, std::ref(tallies[size_t(c)]));
  for (auto& t : threads) t.join();
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  Tally all;
  for (const Tally& t : tallies) {
    all.ms.insert(all.ms.end(), t.ms.begin(), t.ms.end());
    all.ok += t.ok, all.refused += t.refused, all.failed += t.failed;
  }
  std::sort(all.ms.begin(), all.ms.end());
  auto pct = [&all](double q) { return all.ms.empty() ? 0.0 : all.ms[size_t(q * double(all.ms.size() - 1))]; };
  std::printf("answers/s %.0f  median %.2f ms  p99 %.2f ms  2xx %ld  other %ld  broken %ld\n",
              double(all.ms.size()) / secs, pct(0.5), pct(0.99), all.ok, all.refused, all.failed);
  return 0;
}
