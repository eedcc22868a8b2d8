// Every answer is read against a size that fits its call, as it streams in: past it the call fails
// as one that got no answer, and the oversized body is never held whole.
#include "launcher_harness.h"
#include "scripted_service.h"
#include "support/app_bounds.h"
#include "zevador_edit/workspace/editor.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
constexpr qint64 MB = qint64(1) << 20;

// A JSON object of exactly n bytes: {"pad":"xxx…"}.
std::shared_ptr<const std::string> object_of(qint64 n) {
  const std::string head = R"({"pad":")", tail = R"("})";
  return std::make_shared<const std::string>(head + std::string(size_t(n) - head.size() - tail.size(), 'x') + tail);
}

// Serves body from memory in pieces, with or without a Content-Length, so the server holds one copy.
void stream(httplib::Response& res, std::shared_ptr<const std::string> body, bool chunked) {
  res.status = 200;
  auto piece = [body](size_t off, httplib::DataSink& sink) {
    if (off >= body->size()) return sink.done(), true;
    return sink.write(body->data() + off, std::min<size_t>(1 << 16, body->size() - off));
  };
  if (chunked) return res.set_chunked_content_provider("application/json", piece);
  res.set_content_provider(body->size(), "application/json",
                           [piece](size_t off, size_t, httplib::DataSink& sink) { return piece(off, sink); });
}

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

// A game whose ready-made levels fill about mb megabytes: real maps, as a hostile service would send.
std::shared_ptr<const std::string> game_with_presets(int mb) {
  std::string cells;
  for (int i = 0; i < 256 * 256; ++i) cells += i ? R"(,"grass")" : R"("grass")";
  const std::string map = R"({"w":256,"h":256,"ground":[)" + cells + "]}";
  std::string body = R"({"def":{"title":"Big"},"palette":{},"levelPresets":[)";
  for (int i = 0; body.size() < size_t(mb) * MB; ++i)
    body += (i ? "," : "") + std::string(R"({"id":"p)") + std::to_string(i) + R"(","map":)" + map + "}";
  return std::make_shared<const std::string>(body + "]}");
}

class HugeGameTest : public LauncherTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HugeGameTest, FiftyMegabytesOfLevelPresetsAreRefusedWithinBounds) {
  const auto body = game_with_presets(50);
  ScriptedService svc([&](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/api/editor/auth/refresh") return reply(res, 200, R"({"idToken":"id-1","expiresIn":3600})");
    stream(res, body, GetParam());
  });
  auto l = make_launcher(svc.site());
  l->request_timeout_ms = 30000;
  l->start();
  l->show();
  l->email = QStringLiteral("ada@example.com");
  l->_refresh_token = QStringLiteral("r1");
  reset_peak_rss();
  StallMeter meter;
  QElapsedTimer clock;
  clock.start();
  bool pressed = false;
  QTimer::singleShot(0, l.get(), [&] {
    l->_open_editor(QStringLiteral("g1"));
    pressed = true;
  });
  const bool ended = run_until([&] { return pressed && !l->busy; }, 30000);
  const qint64 took = clock.elapsed(), stall = meter.longest_ms();
  const double peak = peak_rss_mb();
  std::printf("[ figures ] 50 MB levelPresets%s: answered in %lld ms, peak %.0f MB, longest stall %lld ms\n",
              GetParam() ? " (chunked)" : "", static_cast<long long>(took), peak, static_cast<long long>(stall));
  ASSERT_TRUE(ended);
  EXPECT_EQ(l->_status->text(), QStringLiteral("Could not open that game."));
  EXPECT_EQ(l->_editor, nullptr);
  if (MEMORY_MEASURED) {
    EXPECT_LT(peak, 600);
  }
  EXPECT_LT(stall, 100);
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
  if (MEMORY_MEASURED) {
    EXPECT_LT(peak_rss_mb() - before, 32 + 64) << "held past the 32 MB cap";
  }
}

INSTANTIATE_TEST_SUITE_P(Framing, HugeGameTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "chunked" : "with_length"); });
}  // namespace

