// The HTTP layer's own parts: decoding, routing, failing handlers, connection caps, address keys, answer heads.
#include "server/http/address_key.h"
#include "server/http/admission.h"
#include "server/http/router.h"
#include "server/http/wire.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {
using http::Request;
using http::Response;

struct Decoded {
  const char* text;
  bool plus_is_space;
  // A std::string with an explicit length, because the %00 row expects a NUL as its first byte and
  // a C string would end there.
  std::string want;
};

TEST(HttpParts, PercentDecoding) {
  // An escape without two hex digits stays as it was sent: %zz, %4 and a lone % come back
  // unchanged. Only the flag decides whether + becomes a space.
  for (const Decoded& d : {Decoded{"%41b", false, "Ab"}, Decoded{"a+b", true, "a b"}, Decoded{"a+b", false, "a+b"},
                           Decoded{"%zz%4", false, "%zz%4"}, Decoded{"%", true, "%"}, Decoded{"%2f%2F", false, "//"},
                           Decoded{"%00x", false, std::string("\0x", 2)}})
    EXPECT_EQ(http::url_decode(d.text, d.plus_is_space), d.want) << d.text;
}

TEST(HttpParts, QueryAndFormFields) {
  http::Params f;
  // The empty piece between the two ampersands adds no field, c without an equals sign gets an
  // empty value, and =x keeps its empty key. Decoding has to follow splitting: %26%3D+ becomes "&=
  // " as one value, whereas decoding first would cut it at the new ampersand.
  http::parse_fields("a=1&b=&c&&=x&a=2&e=%26%3D+", f);
  const http::Params want = {{"a", "1"}, {"b", ""}, {"c", ""}, {"", "x"}, {"a", "2"}, {"e", "&= "}};
  EXPECT_EQ(f, want);
  Request req;
  req.params = f;
  EXPECT_EQ(req.get_param_value("a"), "1") << "the first of a repeated key";
  EXPECT_TRUE(req.has_param("c"));
  EXPECT_FALSE(req.has_param("A")) << "keys are exact";
  http::Params many;
  std::string text;
  // A thousand different keys, k0 to k999, run well past the cap. Finding k255 but not k256 shows
  // that the first 256 fields are the ones kept.
  for (int i = 0; i < 1000; ++i) text += "k" + std::to_string(i) + "=v&";
  http::parse_fields(text, many);
  EXPECT_EQ(many.size(), http::kMaxFields);
  EXPECT_EQ(many.count("k255"), 1u);
  EXPECT_EQ(many.count("k256"), 0u) << "fields past the cap are not read";
  req.headers = {{"content-TYPE", "text/plain"}, {"If-Match", "\"1\""}, {"if-match", "\"2\""}};
  EXPECT_EQ(req.get_header_value("Content-Type"), "text/plain") << "header names are any case";
  auto [first, end] = req.headers.equal_range("IF-MATCH");
  ASSERT_EQ(std::distance(first, end), 2);
  EXPECT_EQ(first->second, "\"1\"") << "lines of one name in the order sent";
}

http::Router routes() {
  http::Router r;
  // The group needs at least one character and takes no slash, which is why /api/editor/ and
  // /api/editor/a/b find no route below.
  r.Get(R"(/api/editor/([^/]+))", [](const Request& q, Response& s) { s.set_content(q.matches[1], "text/plain"); });
  r.Post("/api/x", [](const Request&, Response& s) { s.status = 201; });
  r.Get("/throws", [](const Request&, Response&) { throw std::runtime_error("no"); });
  r.Get("/no-memory", [](const Request&, Response&) { throw std::bad_alloc(); });
  r.Get("/refused", [](const Request&, Response& s) { s.status = 403; });
  // Fills in the body when a request ends in an error status, as for /refused, whose handler sets
  // only 403. The 201 route keeps its empty body.
  r.set_error_answer([](Response& s, const std::string& why) { s.set_content(why.empty() ? "error" : why, "text/plain"); });
  // An exception_ptr can only be inspected by rethrowing it. The catch-all swallows what it does
  // not know and leaves the status alone, so nothing escapes from here.
  r.set_failure_answer([](Response& s, std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      s.status = 503;
    } catch (...) {
    }
  });
  return r;
}

struct Routed {
  const char* method;
  const char* path;
  int status;
  const char* body;
};

TEST(HttpParts, RoutesByMethodAndWholePath) {
  const http::Router r = routes();
  // HEAD is answered by the GET route and the body is still in the response after handle. A known
  // path under the wrong method gives 404 rather than 405, and so does an unknown method.
  for (const Routed& c : {Routed{"GET", "/api/editor/abc", 200, "abc"}, Routed{"HEAD", "/api/editor/abc", 200, "abc"},
                          Routed{"POST", "/api/editor/abc", 404, "error"}, Routed{"GET", "/api/editor/a/b", 404, "error"},
                          Routed{"GET", "/api/editor/", 404, "error"}, Routed{"POST", "/api/x", 201, ""},
                          Routed{"GET", "/api/x", 404, "error"}, Routed{"FOO", "/api/x", 404, "error"},
                          Routed{"GET", "/refused", 403, "error"}, Routed{"GET", "/no-memory", 503, "error"},
                          // A failure answer that does not know the exception leaves the 500.
                          Routed{"GET", "/throws", 500, "error"}}) {
    Request req;
    req.method = c.method;
    req.path = c.path;
    Response res;
    r.handle(req, res);
    EXPECT_EQ(res.status, c.status) << c.method << " " << c.path;
    EXPECT_EQ(res.body, c.body) << c.method << " " << c.path;
  }
}

TEST(HttpParts, AFailingFailureAnswerStillGivesAStatus) {
  http::Router r;
  r.Get("/", [](const Request&, Response&) { throw std::bad_alloc(); });
  // The second exception is thrown while the first is being answered. It must not leave handle,
  // and running out of memory still has to end as 503 without help from this callback.
  r.set_failure_answer([](Response&, std::exception_ptr) { throw std::bad_alloc(); });
  Request req;
  req.method = "GET";
  req.path = "/";
  Response res;
  r.handle(req, res);
  EXPECT_EQ(res.status, 503);
}

TEST(HttpParts, ConnectionsAreCappedInAllAndPerAddress) {
  // Three places in all, two per address. After a, a and b the table is full, so c is refused
  // though it holds nothing. When one a leaves, c gets that place, and its second try fails on the
  // total, not on its own count of one.
  http::Admission a(3, 2);
  EXPECT_TRUE(a.enter("a"));
  EXPECT_TRUE(a.enter("a"));
  EXPECT_FALSE(a.enter("a")) << "two per address";
  EXPECT_TRUE(a.enter("b"));
  EXPECT_FALSE(a.enter("c")) << "three in all";
  a.leave("a");
  EXPECT_TRUE(a.enter("c"));
  EXPECT_FALSE(a.enter("c"));
  EXPECT_EQ(a.open(), 3u);
  // If leaving lowered the total for an address that holds no place, later connections could go
  // past the cap of three.
  a.leave("nobody");
  EXPECT_EQ(a.open(), 3u) << "a place never taken is not given back";
}

struct Keyed {
  const char* address;
  const char* key;
};

TEST(HttpParts, AnAddressCountsUnderItsClientsKey) {
  for (const Keyed& k : {
           Keyed{"198.51.100.7", "198.51.100.7"},
           Keyed{"127.0.0.1", "127.0.0.1"},
           Keyed{"2001:db8:1:2::a", "2001:db8:1:2::/64"},
           Keyed{"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
           Keyed{"2001:DB8:1:2:0:0:0:b", "2001:db8:1:2::/64"},
           Keyed{"2001:db8:1:3::a", "2001:db8:1:3::/64"},
           Keyed{"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
           Keyed{"fe80::1%eth0", "fe80::/64"},
           Keyed{"::1", "::/64"},
           Keyed{"::ffff:198.51.100.7", "198.51.100.7"},
           Keyed{"::ffff:c633:6407", "198.51.100.7"},
           Keyed{"not an address", "not an address"},
           Keyed{"", ""},
       })
    EXPECT_EQ(http::address_key(k.address), k.key) << k.address;
  // One /64 is one client; the next /64, and the addresses of one /48 outside it, are others.
  EXPECT_EQ(http::address_key("2001:db8:1:2::1"), http::address_key("2001:db8:1:2:a:b:c:d"));
  EXPECT_NE(http::address_key("2001:db8:1:2::1"), http::address_key("2001:db8:1:3::1"));
  EXPECT_NE(http::address_key("198.51.100.7"), http::address_key("198.51.100.8")) << "IPv4 as it is";
}

struct Head {
  bool keep_alive;
  int version;
  const char* has;
  const char* lacks;
};

TEST(HttpParts, AnswerHeads) {
  Response res;
  res.status = 429;
  res.set_content("{}", "application/json");
  res.set_header("Retry-After", "5");
  // The line break in this value must not start a header line of its own; the last row below
  // checks that Set-Cookie appears nowhere in the head.
  res.set_header("X-Split", "a\r\nSet-Cookie: b");
  // Version 11 is HTTP/1.1, where connections persist unless told otherwise, so only closing is
  // announced. In HTTP/1.0 the default is the reverse, and staying open must be said. The first
  // and last rows also fix the order: status line, the response's own headers, then content type
  // and length.
  for (const Head& h : {Head{true, 11, "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 5\r\n", "Connection"},
                        Head{false, 11, "Connection: close\r\n", "keep-alive"},
                        Head{true, 10, "Connection: keep-alive\r\n", "close"},
                        Head{true, 11, "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n", "Set-Cookie"}}) {
    const std::string head = http::answer_head(res, h.keep_alive, h.version);
    EXPECT_NE(head.find(h.has), std::string::npos) << head;
    EXPECT_EQ(head.find(h.lacks), std::string::npos) << head;
  }
}

TEST(HttpParts, ANoContentAnswerSaysNoLength) {
  Response res;
  res.status = 204;
  // The whole head is compared, so any extra line fails. HTTP forbids Content-Length on a 204.
  EXPECT_EQ(http::answer_head(res, true, 11), "HTTP/1.1 204 No Content\r\n\r\n");
}
}  // namespace
