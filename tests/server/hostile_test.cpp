// Requests meant to stall, exhaust or trick the service: each gets a prompt, fitting answer.
#include "server/raw_client.h"
#include "server/service_world.h"
#include "support/colliding_keys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace std::chrono_literals;

struct Hostile {
  const char* name;
  std::function<RawRequest()> make;
  int status;       // 0: the service closes the connection without an answer
  double within_s;  // from the first byte sent to the answer or the close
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

const std::vector<std::string> kJson = {"Content-Type: application/json"};

std::vector<Hostile> table() {
  return {
      // Aimed at 1 s; the bound leaves room for a machine shared with parallel builds.
      {"QuadraticObject", [] { return whole(raw_request("POST", "/api/editor/auth/login", kJson, many_small_keys())); },
       400, 1.6},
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
      // A sign-in's body may cost little memory: these are refused long before their trees are built.
      {"EmptyLists", [] { return whole(raw_request("POST", "/api/editor/auth/login", kJson, empty_lists())); }, 400, 1.0},
      {"StdHashCollisions", [] {
         return whole(raw_request("POST", "/api/editor/auth/login", kJson, object_of_keys(std_hash_colliding_keys(15))));
       }, 400, 1.0},
      {"DeepLists", [] {
         return whole(raw_request("POST", "/api/editor/auth/login", kJson, std::string(100000, '[') + std::string(100000, ']')));
       }, 400, 1.0},
  };
}

class HostileRequests : public ::testing::TestWithParam<Hostile> {
 protected:
  static void SetUpTestSuite() { svc = new ServiceFixture({.request_deadline_ms = 1000}); }
  static void TearDownTestSuite() { delete svc; }
  static ServiceFixture* svc;
};
ServiceFixture* HostileRequests::svc = nullptr;

TEST_P(HostileRequests, AreAnsweredPromptly) {
  ASSERT_TRUE(svc->ok());
  const Hostile& h = GetParam();
  RawAnswer a = raw_exchange(svc->port(), h.make());
  EXPECT_EQ(a.status, h.status) << a.head;
  EXPECT_LT(a.seconds, h.within_s);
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
}  // namespace
