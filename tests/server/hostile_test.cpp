// Requests meant to stall, exhaust or trick the service: each gets a prompt, fitting answer.
#include "server/held_write.h"
#include "server/raw_client.h"
#include "server/service_world.h"
#include "support/colliding_keys.h"
#include "support/process_memory.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <iostream>

namespace {
using namespace std::chrono_literals;

struct Hostile {
  const char* name;
  std::function<RawRequest()> make;
  int status;       // 0: the service closes the connection without an answer
  double within_s;  // from the first byte sent to the answer or the close
  double grows_mb = 64;  // the most the service's resident memory may grow
  std::function<void(int port)> before = {};  // what others do first, counted in the memory
};

std::string many_small_keys() {
  std::string body = "{";
  for (int i = 0; body.size() < (8u << 20) - 32; ++i) body += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
  return body + "}";
}

RawRequest whole(const std::string& text) { return {{text}, 0ms, ""}; }

// 8 MiB of [[],[],...]: the smallest text for the most tree.
std::string empty_lists() {
  std::string body = "[";
  while (body.size() < (8u << 20) - 4) body += "[],";
  return body + "[]]";
}

// A head that goes on and on: header lines in pieces of 64 KiB, as much as the service takes.
RawRequest endless_head(size_t bytes) {
  RawRequest r{{"GET /link HTTP/1.1\r\nHost: x\r\n"}, 0ms, ""};
  std::string piece;
  for (size_t i = 0; i < 13107; ++i) piece += "a:b\r\n";
  for (size_t sent = 0; sent < bytes; sent += piece.size()) r.pieces.push_back(piece);
  return r;
}

RawRequest many_lines(int lines) {
  RawRequest r{{"GET /link HTTP/1.1\r\nHost: x\r\n"}, 0ms, ""};
  for (int i = 0; i < lines; ++i) r.pieces[0] += "X-Line-" + std::to_string(i) + ": v\r\n";
  r.pieces[0] += "\r\n";
  return r;
}

const std::vector<std::string> kJson = {"Content-Type: application/json"};

const std::string kLinkCodeAsk = raw_request("POST", "/api/editor/device", kJson, "{}");

// 60 addresses ask for link codes, 21 times each in a row, more than the 1,000 places would hold:
// the first 40 get their 20 each, and then the last 200 places are only for addresses with none
// waiting, so the other 20 get one each. Then 179 new addresses ask twice: one code each, and
// 999 places are taken.
void fill_link_codes(int port) {
  auto ask = [port](const std::string& from) { return raw_exchange(port, {{kLinkCodeAsk}, 0ms, from}); };
  auto told_when = [](const RawAnswer& a) { return a.status == 429 && a.head.find("Retry-After: ") != std::string::npos; };
  constexpr int kAddresses = 60;
  std::vector<int> granted(kAddresses), want(kAddresses, 1);
  std::fill(want.begin(), want.begin() + 40, 20);
  int other = 0;
  for (int a = 0; a < kAddresses; ++a)
    for (int i = 0; i < 21; ++i) {
      const RawAnswer answer = ask("127.0.4." + std::to_string(1 + a));
      if (answer.status == 200) ++granted[size_t(a)];
      else other += !told_when(answer);
    }
  EXPECT_EQ(granted, want) << "codes each address got";
  EXPECT_EQ(other, 0) << "answers neither a code nor a 429 that says when to come back";
  int newcomers = 0, again = 0;
  for (int a = 0; a < 179; ++a) {
    const std::string from = "127.0.6." + std::to_string(1 + a);
    newcomers += ask(from).status == 200;
    again += told_when(ask(from));
  }
  EXPECT_EQ(newcomers, 179) << "new addresses that got their code";
  EXPECT_EQ(again, 179) << "of them refused a second, the kept places being for new addresses";
}

std::vector<Hostile> table() {
  return {
      // Aimed at 1 s; the bound leaves room for a machine shared with parallel builds.
      // The memory is the parsed tree's, not the transport's.
      {"QuadraticObject", [] { return whole(raw_request("POST", "/api/editor/auth/login", kJson, many_small_keys())); },
       400, 1.6, 192},
      {"Chunked", [] {
         return whole("POST /api/editor/auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                      "Transfer-Encoding: chunked\r\n\r\n4\r\n{}  \r\n0\r\n\r\n");
       }, 411, 1.0},
      {"Gzip", [] {
         return whole(raw_request("POST", "/api/editor/auth/login", {"Content-Type: application/json",
                                  "Content-Encoding: gzip"}, std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8)));
       }, 415, 1.0},
      {"ManyRanges", [] {
         std::string ranges = "Range: bytes=0-";
         for (int i = 0; i < 2000; ++i) ranges += ",0-";
         return whole(raw_request("GET", "/link", {ranges}));
       }, 200, 1.0},
      {"ForeignOrigin", [] {
         return whole(raw_request("POST", "/api/editor/device", {"Content-Type: application/json",
                                  "Origin: https://evil.example"}, "{}"));
       }, 403, 1.0},
      {"ForeignOriginOnTheLinkPage", [] {
         return whole(raw_request("POST", "/link", {"Content-Type: application/x-www-form-urlencoded",
                                  "Origin: http://127.0.0.1.evil.example"}, "code=ABCD-EFGH&email=a%40b&password=x"));
       }, 403, 1.0},
      {"PlainText", [] {
         return whole(raw_request("POST", "/api/editor/auth/login", {"Content-Type: text/plain"},
                                  R"({"email":"a@b","password":"x"})"));
       }, 415, 1.0},
      {"NoContentTypeOnPut", [] { return whole(raw_request("PUT", "/api/projects/x", {}, "{}")); }, 415, 1.0},
      {"SlowHead", [] {
         RawRequest r{{"GET /link HTTP/1.1\r\n"}, 150ms, ""};
         for (int i = 0; i < 30; ++i) r.pieces.push_back("X-Slow: " + std::to_string(i) + "\r\n");
         r.pieces.push_back("\r\n");
         return r;
       }, 400, 2.0},
      {"SlowBody", [] {
         RawRequest r{{"POST /api/editor/auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                       "Content-Length: 40\r\n\r\n"}, 150ms, ""};
         for (int i = 0; i < 40; ++i) r.pieces.push_back(" ");
         return r;
       }, 400, 2.0},
      // 50 MB of header lines get an answer after the cap on the head's bytes, not after 50 MB.
      {"FiftyMegabytesOfHeaderLines", [] { return endless_head(50u << 20); }, 431, 2.0, 16},
      {"TooManyHeaderLines", [] { return many_lines(101); }, 431, 1.0, 16},
      {"HeaderLinesWithinTheCap", [] { return many_lines(99); }, 200, 1.0, 16},
      {"OneHugeHeaderLine", [] { return whole(raw_request("GET", "/link", {"X-Big: " + std::string(40000, 'a')})); },
       431, 1.0, 16},
      // Forms are a few fields: millions of empty ones are refused before they are read.
      {"AFormOfMillionsOfFields", [] {
         std::string form;
         while (form.size() < (8u << 20) - 16) form += "a&";
         return whole(raw_request("POST", "/link", {"Content-Type: application/x-www-form-urlencoded"}, form));
       }, 413, 1.0, 16},
      // Within the form's 8 KiB, 4,000 fields cost no more than their bytes.
      {"AFormOfThousandsOfFields", [] {
         std::string form;
         while (form.size() < (8u << 10) - 16) form += "a&";
         return whole(raw_request("GET", "/link", {"Content-Type: application/x-www-form-urlencoded"}, form));
       }, 200, 1.0, 16},
      // HTTP lets a server keep control characters in a header value, but never NUL.
      {"AControlCharacterInAHeader", [] { return whole(raw_request("GET", "/link", {"X-Odd: a\x01b\x7f"})); }, 200, 1.0, 16},
      {"AControlCharacterInAHeadInPieces", [] {
         return RawRequest{{"GET /link HTTP/1.1\r\nHost: x\r\n", "X-Odd: a\x01b\r\n", "\r\n"}, 50ms, ""};
       }, 200, 1.0, 16},
      {"ANulInAHeader", [] { return whole(raw_request("GET", "/link", {std::string("X-Odd: a\0b", 10)})); }, 400, 1.0, 16},
      // The head's own deadline (0.4 s here) ends it well before the whole request's (1 s).
      {"HeadTricklesPastItsDeadline", [] {
         RawRequest r{{"GET /link HTTP/1.1\r\n"}, 100ms, ""};
         for (int i = 0; i < 30; ++i) r.pieces.push_back("X-Slow: " + std::to_string(i) + "\r\n");
         return r;
       }, 400, 0.8, 16},
      // A head in time, then a trickled body: the whole request's deadline counts from its first byte.
      {"BodyTricklesPastTheWholeRequestDeadline", [] {
         RawRequest r{{"POST /api/editor/auth/login HTTP/1.1\r\n", "Host: x\r\nContent-Type: application/json\r\n",
                       "Content-Length: 40\r\n\r\n"}, 120ms, ""};
         for (int i = 0; i < 40; ++i) r.pieces.push_back(" ");
         return r;
       }, 400, 1.25, 16},
      // A sign-in's body may cost little memory: these are refused long before their trees are built.
      {"EmptyLists", [] { return whole(raw_request("POST", "/api/editor/auth/login", kJson, empty_lists())); }, 400, 1.0, 32},
      {"StdHashCollisions", [] {
         return whole(raw_request("POST", "/api/editor/auth/login", kJson, object_of_keys(std_hash_colliding_keys(15))));
       }, 400, 1.0, 32},
      {"DeepLists", [] {
         return whole(raw_request("POST", "/api/editor/auth/login", kJson, std::string(100000, '[') + std::string(100000, ']')));
       }, 400, 1.0, 32},
      // Addresses that keep asking fill every place but those kept: a new address still links.
      {"LinkCodesFromManyAddresses", [] { return RawRequest{{kLinkCodeAsk}, 0ms, "127.0.5.1"}; }, 200, 1.0, 16,
       fill_link_codes},
  };
}

class HostileRequests : public ::testing::TestWithParam<Hostile> {
 protected:
  static void SetUpTestSuite() {
    svc = new ServiceFixture({.request_deadline_ms = 1000, .more_args = {"--head-deadline-ms", "400"}});
  }
  static void TearDownTestSuite() { delete svc; }
  static ServiceFixture* svc;
};
ServiceFixture* HostileRequests::svc = nullptr;

TEST_P(HostileRequests, AreAnsweredPromptly) {
  ASSERT_TRUE(svc->ok());
  const Hostile& h = GetParam();
  const RawRequest request = h.make();
  PeakGrowth growth(svc->pid());
  ASSERT_TRUE(growth.ok());
  if (h.before) h.before(svc->port());
  RawAnswer a = raw_exchange(svc->port(), request);
  EXPECT_EQ(a.status, h.status) << a.head;
  EXPECT_LT(a.seconds, h.within_s);
  const double grown = growth.mb();
  EXPECT_LT(grown, h.grows_mb) << "MB more resident memory at the peak";
  std::cout << "[ memory   ] " << h.name << ": " << grown << " MB at the peak, " << a.seconds << " s\n";
  if (a.status == 200) {
    EXPECT_EQ(a.head.find("multipart"), std::string::npos) << "one whole answer, not a part per range";
    EXPECT_LT(a.body.size(), 64u * 1024);
  }
  if (a.status >= 400) {
    EXPECT_NE(a.body.find("\"error\""), std::string::npos) << a.body;
  }
  EXPECT_TRUE(svc->running());
  EXPECT_EQ(svc->call("GET", "/link").status, 200) << "still serving";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileRequests, ::testing::ValuesIn(table()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileRequests, TheServicesOwnPagesStillPost) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  const std::string origin = "Origin: " + svc.site().toStdString();
  RawAnswer a = raw_exchange(svc.port(), whole(raw_request("POST", "/link",
      {"Content-Type: application/x-www-form-urlencoded", origin}, "code=ABCD-EFGH&email=a%40b.c&password=x")));
  EXPECT_EQ(a.status, 401) << "checked as a sign-in, not refused as foreign: " << a.head;
  RawAnswer app = raw_exchange(svc.port(), whole(raw_request("POST", "/api/editor/device",
      {"Content-Type: application/json; charset=utf-8"}, "{}")));
  EXPECT_EQ(app.status, 200) << app.head;
}
// A crowd of connections from a few loopback addresses, held open while another client asks.
enum class Asks {
  never,
  once,          // each asks once and reads its answer before it falls silent
  every_second,  // each keeps its connection and asks again every second, in turn, for kAskingRounds
};

struct Crowd {
  const char* name;
  int sockets;
  int addresses;          // 127.0.1.1 and on
  Asks asks;
  int refused;            // how many the service turns away at once, with 503
  double answer_within_s; // the other client's answer; while the crowd keeps asking, the slowest of several
  double closed_within_s; // from the crowd's last connection until the service closed them all
  double grows_mb;        // the most the service's resident memory may grow
};

std::vector<Crowd> crowds() {
  return {
      // The cap per address is 128: the rest are told at once, and others are not held up.
      {"ManyConnectionsFromOneAddress", 300, 1, Asks::never, 172, 0.1, 3.0, 16},
      {"TwoThousandSilentSockets", 2000, 20, Asks::never, 0, 0.1, 3.5, 48},
      // Kept connections that fall silent after an answer are closed after the idle time (1.5 s here).
      {"SilentKeptConnections", 256, 4, Asks::once, 0, 0.1, 3.0, 16},
      // Kept connections that keep asking, each a tiny request now and then (every 4 s, say; a
      // second here), are never idle: they hold their places, and a new client is not held up.
      {"KeptConnectionsThatKeepAsking", 256, 4, Asks::every_second, 0, 0.1, 3.0, 16},
  };
}

constexpr int kAskingRounds = 5;

// Every socket asks once a second for kAskingRounds seconds, spread evenly over each second, and
// reads what comes; the 200s each got.
std::vector<int> keep_asking(const std::vector<int>& fds, const std::string& ask) {
  using Clock = std::chrono::steady_clock;
  const size_t n = fds.size(), total = n * kAskingRounds;
  const auto step = std::chrono::microseconds(1000000 / n);
  const auto start = Clock::now(), end = start + 1s * kAskingRounds + 500ms;
  std::vector<pollfd> polls;
  for (int fd : fds) polls.push_back({fd, POLLIN, 0});
  std::vector<std::string> seen(n);
  size_t sent = 0;
  for (auto now = start; now < end; now = Clock::now()) {
    const auto next = sent < total ? start + step * int64_t(sent) : end;
    if (now >= next && sent < total) {
      ::send(fds[sent % n], ask.data(), ask.size(), MSG_NOSIGNAL);
      ++sent;
      continue;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    if (::poll(polls.data(), polls.size(), int(wait)) <= 0) continue;
    for (size_t i = 0; i < n; ++i) {
      if (!polls[i].revents) continue;
      char buf[16384];
      const ssize_t got = ::recv(fds[i], buf, sizeof buf, 0);
      if (got > 0) seen[i].append(buf, size_t(got));
      else polls[i].fd = -1;  // closed: poll passes it over from now on
    }
  }
  std::vector<int> answered(n);
  for (size_t i = 0; i < n; ++i)
    for (size_t at = seen[i].find("HTTP/1.1 200 "); at != std::string::npos; at = seen[i].find("HTTP/1.1 200 ", at + 1))
      ++answered[i];
  return answered;
}

// Every socket of the crowd until the service closes it; whether its first bytes were a 503.
struct Outcome {
  int refused = 0;
  int open = 0;
  double seconds = 0;
};

Outcome watch_until_closed(const std::vector<int>& fds, double limit_s) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<pollfd> polls;
  for (int fd : fds) polls.push_back({fd, POLLIN, 0});
  std::vector<std::string> seen(fds.size());
  Outcome o;
  size_t closed = 0;
  std::vector<bool> done(fds.size(), false);
  while (closed < fds.size()) {
    const double left = limit_s + 1 - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (left <= 0 || ::poll(polls.data(), polls.size(), int(left * 1000)) <= 0) break;
    for (size_t i = 0; i < polls.size(); ++i) {
      if (done[i] || !polls[i].revents) continue;
      char buf[4096];
      const ssize_t n = ::recv(fds[i], buf, sizeof buf, 0);
      if (n > 0) {
        seen[i].append(buf, size_t(n));
        continue;
      }
      done[i] = true;
      polls[i].events = 0;
      ++closed;
    }
  }
  o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& s : seen) o.refused += s.compare(0, 12, "HTTP/1.1 503") == 0;
  o.open = int(fds.size() - closed);
  return o;
}

class HostileCrowds : public ::testing::TestWithParam<Crowd> {
 protected:
  static void SetUpTestSuite() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    svc = new ServiceFixture({.more_args = {"--idle-ms", "1500"}});
  }
  static void TearDownTestSuite() { delete svc; }
  static ServiceFixture* svc;
};
ServiceFixture* HostileCrowds::svc = nullptr;

TEST_P(HostileCrowds, HoldUpNobodyElse) {
  ASSERT_TRUE(svc->ok());
  const Crowd& c = GetParam();
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < rlim_t(c.sockets + 256))
    GTEST_SKIP() << "the open-file limit (" << files.rlim_max << ") is below " << c.sockets + 256 << " sockets";
  PeakGrowth growth(svc->pid());
  ASSERT_TRUE(growth.ok());
  const std::string ask = raw_request("GET", "/link", {});
  std::vector<int> fds;
  for (int i = 0; i < c.sockets; ++i) {
    const int fd = raw_connect(svc->port(), "127.0.1." + std::to_string(1 + i % c.addresses));
    ASSERT_GE(fd, 0) << "socket " << i;
    fds.push_back(fd);
    if (c.asks != Asks::once) continue;
    ASSERT_EQ(::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL), ssize_t(ask.size()));
    const std::string answer = raw_read(fd, std::chrono::steady_clock::now() + 5s);
    ASSERT_EQ(answer.compare(0, 12, "HTTP/1.1 200"), 0) << "socket " << i << ": " << answer.substr(0, 200);
  }
  // The first answer also waits while the service takes in the crowd; the next shows what holding it costs.
  EXPECT_EQ(raw_exchange(svc->port(), whole(raw_request("GET", "/link", {}))).status, 200);
  RawAnswer other;
  if (c.asks == Asks::every_second) {
    std::vector<int> answered;
    std::thread crowd([&] { answered = keep_asking(fds, ask); });
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(400ms);
      RawAnswer a = raw_exchange(svc->port(), whole(raw_request("GET", "/link", {})));
      EXPECT_EQ(a.status, 200) << "ask " << i;
      if (a.seconds >= other.seconds) other = a;
    }
    crowd.join();
    int short_of_answers = 0;
    for (int got : answered) short_of_answers += got != kAskingRounds;
    EXPECT_EQ(short_of_answers, 0) << "sockets of the crowd that missed an answer, of " << c.sockets;
  } else {
    other = raw_exchange(svc->port(), whole(raw_request("GET", "/link", {})));
    EXPECT_EQ(other.status, 200);
  }
  EXPECT_LT(other.seconds, c.answer_within_s) << "the other client waited";
  const Outcome o = watch_until_closed(fds, c.closed_within_s);
  for (int fd : fds) ::close(fd);
  EXPECT_EQ(o.refused, c.refused);
  EXPECT_EQ(o.open, 0) << "connections the service kept past its idle time";
  EXPECT_LT(o.seconds, c.closed_within_s);
  const double grown = growth.mb();
  EXPECT_LT(grown, c.grows_mb) << "MB more resident memory at the peak";
  std::cout << "[ memory   ] " << c.name << ": " << grown << " MB at the peak; answer in " << other.seconds
            << " s; crowd closed after " << o.seconds << " s\n";
  EXPECT_TRUE(svc->running());
}

INSTANTIATE_TEST_SUITE_P(Table, HostileCrowds, ::testing::ValuesIn(crowds()),
                         [](const auto& info) { return std::string(info.param.name); });
// Memory that runs out fails the requests that needed it, with an answer; the service goes on.
TEST(HostileMemory, RunningOutFailsOnlyTheRequestsThatNeedIt) {
  ServiceFixture svc;
  ASSERT_TRUE(svc.ok());
  const pid_t pid = pid_t(svc.pid());
  ASSERT_EQ(svc.call("GET", "/link").status, 200) << "serving, so its threads are there";
  rlimit loose{}, tight{};
  ASSERT_EQ(::prlimit(pid, RLIMIT_DATA, nullptr, &loose), 0);
  tight = loose;
  tight.rlim_cur = rlim_t((memory_of(pid).data_mb + 40) * 1024 * 1024);
  ASSERT_EQ(::prlimit(pid, RLIMIT_DATA, &tight, nullptr), 0);
  // A route that reads its body and parses nothing: what runs out is the connections' own memory.
  const std::string whole_request = raw_request("POST", "/api/no/such/route", kJson, std::string(8u << 20, ' '));
  const size_t head = whole_request.find("\r\n\r\n") + 4;
  // Twelve heads first, their bodies after a pause: twelve 8 MiB bodies wanted at once.
  constexpr int kClients = 12;
  std::vector<int> statuses(kClients);
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i)
    clients.emplace_back([&, i] {
      RawRequest r{{whole_request.substr(0, head), whole_request.substr(head)}, 300ms, ""};
      statuses[i] = raw_exchange(svc.port(), r, 20s).status;
    });
  for (auto& t : clients) t.join();
  ASSERT_EQ(::prlimit(pid, RLIMIT_DATA, &loose, nullptr), 0);
  int short_of_memory = 0;
  for (int status : statuses) {
    EXPECT_TRUE(status == 404 || status == 503) << "an answer, not a reset: " << status;
    short_of_memory += status == 503;
  }
  EXPECT_GT(short_of_memory, 0) << "the limit was never reached: the test tests nothing";
  EXPECT_TRUE(svc.running());
  EXPECT_EQ(svc.call("GET", "/link").status, 200);
}
// Writes waiting for a database held by another process run beside the event loops: reads on
// other connections, whichever loop they land on, are answered meanwhile.
TEST(HostileLoad, WritesWaitingForTheDatabaseHoldUpNoRead) {
  World w;
  ASSERT_FALSE(w.ann.empty());
  auto other = std::make_unique<HeldWrite>(w.svc.db_path());
  ASSERT_TRUE(other->ok());
  std::vector<std::thread> writers;
  for (int i = 0; i < 16; ++i)
    writers.emplace_back([&] { w.as(w.ann, "PUT", "/api/projects/" + w.ann_game, {{"name", "Held"}}); });
  double slowest = 0;
  for (int i = 0; i < 48; ++i) {
    const auto t = std::chrono::steady_clock::now();
    EXPECT_EQ(w.as(w.ann, "GET", "/api/me").status, 200);
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
  }
  other.reset();
  for (auto& t : writers) t.join();
  EXPECT_LT(slowest, 0.5) << "seconds for the slowest read";
}
// A stop while clients keep asking (reads, writes, heads cut short) ends within its grace, cleanly.
TEST(HostileLoad, StoppingUnderLoadEndsWithinItsGrace) {
  const std::vector<std::string> asks = {
      raw_request("GET", "/link", {}), raw_request("POST", "/api/editor/device", kJson, "{}"),
      "POST /api/editor/auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n{"};
  // A stop that meets a connection ending at that moment was the hard case: several rounds.
  for (int round = 0; round < 5; ++round) {
    QTemporaryDir dir;
    QProcess p;
    p.start(ServiceFixture::program(), {"--port", "0", "--db", dir.filePath("s.db"), "--cheap-hash"});
    QString out;
    while (!out.contains("listening on") && p.waitForReadyRead(10000)) out += QString::fromUtf8(p.readAll());
    const int port = out.section(':', -1).trimmed().toInt();
    ASSERT_GT(port, 0) << out.toStdString();
    std::atomic<bool> done{false};
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 24; ++i)
      clients.emplace_back([&, i] {
        while (!done) answered += raw_exchange(port, whole(asks[size_t(i) % asks.size()]), 300ms).status > 0;
      });
    const auto busy = std::chrono::steady_clock::now() + 10s;
    while (answered < 200 && std::chrono::steady_clock::now() < busy) std::this_thread::yield();
    const auto t = std::chrono::steady_clock::now();
    p.terminate();
    const bool ended = p.waitForFinished(5000);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    done = true;
    for (auto& c : clients) c.join();
    if (!ended) p.kill(), p.waitForFinished(3000);
    ASSERT_TRUE(ended) << "round " << round << ": the service did not stop";
    EXPECT_LT(took, 2.5) << "round " << round;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
  }
}
}  // namespace
