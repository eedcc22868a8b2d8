// Every answer is read against a size that fits its call, as it streams in: past it the call fails
// as one that got no answer, and the oversized body is never held whole.
#include "launcher_harness.h"
#include "scripted_service.h"
#include "sized_answers.h"
#include "support/app_bounds.h"

namespace {
struct CapCase {
  const char* name;
  const char* method;
  const char* path;
  qint64 cap;
  bool chunked;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
class AnswerCapTest : public LauncherTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(AnswerCapTest, AnAnswerAtTheCapIsReadAndOnePastItIsNone) {
  const CapCase& c = GetParam();
  for (const qint64 size : {c.cap, c.cap + 1}) {
    auto body = object_of(size);
    ScriptedService svc([&](const httplib::Request&, httplib::Response& res) { stream(res, body, c.chunked); });
    auto l = make_launcher(svc.site());
    l->request_timeout_ms = 20000;
    const auto r = finish(l->_http(QString::fromLatin1(c.method), QString::fromLatin1(c.path)), 20000);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->code, size == c.cap ? 200 : 0) << size;
    EXPECT_EQ(r->data.contains("pad"), size == c.cap) << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerCapTest, ::testing::Values(
    CapCase{"game_payload", "GET", "/editor/g1", 32 * MB, false},
    CapCase{"game_payload_chunked", "GET", "/editor/g1", 32 * MB, true},
    CapCase{"game_list", "GET", "/projects", 4 * MB, false},
    CapCase{"store_shelf_chunked", "GET", "/shop?tag=nature", 4 * MB, true},
    CapCase{"store_front", "GET", "/shop", 4 * MB, false},
    CapCase{"coins", "GET", "/me", 1 * MB, true},
    CapCase{"refresh", "POST", "/editor/auth/refresh", 1 * MB, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The local service packs answers for clients that accept gzip, and Qt 6.4 cut packed answers of
// 4 to 8 MiB to 4 MiB without an error: the game opened empty. Answers are asked for unpacked.
TEST_F(LauncherTest, AGameOfSixMegabytesArrivesWhole) {
  const auto body = object_of(6 * MB);
  ScriptedService svc([&](const httplib::Request&, httplib::Response& res) { reply(res, 200, *body); });
  auto l = make_launcher(svc.site());
  const auto r = finish(l->_http(QStringLiteral("GET"), QStringLiteral("/editor/g1")), 20000);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, 200);
  EXPECT_EQ(jr::str(r->data, "pad").size(), size_t(6 * MB) - 10);
  EXPECT_EQ(svc.seen().at(0).header("Accept-Encoding"), "identity");
}

// Bytes past the cap stay in the socket: the reply's buffer is small and read as it fills.
TEST_F(LauncherTest, AnEndlessAnswerIsHeldNoFurtherThanItsCap) {
  ScriptedService svc([&](const httplib::Request&, httplib::Response& res) {
    res.status = 200;
    res.set_chunked_content_provider("application/json", [](size_t off, httplib::DataSink& sink) {
      static const std::string piece(1 << 16, ' ');
      if (off >= size_t(512 * MB)) return sink.done(), true;
      return sink.write(piece.data(), piece.size());
    });
  });
  auto l = make_launcher(svc.site());
  l->request_timeout_ms = 20000;
  const double before = rss_mb();
  reset_peak_rss();
  std::optional<Response> r;
  auto task = l->_http(QStringLiteral("GET"), QStringLiteral("/editor/g1")).then([&](Response v) { r = v; });
  ASSERT_TRUE(run_until([&] { return r.has_value(); }, 20000));
  EXPECT_EQ(r->code, 0);
  if (BOUNDS_MEASURED) {
    EXPECT_LT(peak_rss_mb() - before, 32 + 64) << "held past the 32 MB cap";
  }
}
}  // namespace

