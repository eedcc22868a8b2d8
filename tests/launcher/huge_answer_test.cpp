// Opening a game whose answer is far past its cap: refused as it streams in, within a bound of
// memory and without holding the window still. It times the user-interface thread, so it runs alone.
#include "launcher_harness.h"
#include "scripted_service.h"
#include "sized_answers.h"
#include "support/app_bounds.h"
#include "zevador_edit/workspace/editor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {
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
    stream(res, body, GetParam());
  });
  auto l = make_launcher(svc.site());
  l->request_timeout_ms = 30000;
  l->start();
  l->show();
  l->email = QStringLiteral("ada@example.com");
  l->_refresh_token = QStringLiteral("r1");
  // A fresh identity token: no refresh, so no write to the credential store inside the timing.
  l->_id_token = QStringLiteral("id-1");
  l->_id_token_exp = double(QDateTime::currentSecsSinceEpoch() + 3600);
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
  if (BOUNDS_MEASURED) {
    EXPECT_LT(peak, 600);
    EXPECT_LT(stall, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Framing, HugeGameTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "chunked" : "with_length"); });
}  // namespace
