// Hostile art opened in BUILD: huge SVGs, huge PNG assets and an SVG of thousands of layers stay
// within a bound of memory and never hold the window still for long.
#include "asset_server.h"
#include "common/settings.h"
#include "image_bytes.h"
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "support/app_bounds.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/editor.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
constexpr int kArt = 40;
constexpr double kMaxPeakMb = 600;
constexpr qint64 kMaxStallMs = 100;

std::string svg_head(int side) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(side) + "' height='" + std::to_string(side) +
         "'>";
}

// A 4096 x 4096 picture in a few colours, as a palette object's art.
std::string palette_svg(int i) {
  const std::string c = "#" + std::string(1, "3579b"[i % 5]) + "a" + std::string(1, "2468"[i % 4]) + "c4e";
  return svg_head(4096) + "<rect width='4096' height='4096' fill='" + c.substr(0, 7) +
         "'/><circle cx='2048' cy='2048' r='1500' fill='#f0e0a0'/></svg>";
}

// One ground tile of 4096 x 4096 drawn as thousands of full-size half-transparent layers.
std::string layered_svg(int layers) {
  std::string s = svg_head(4096);
  for (int i = 0; i < layers; ++i) s += "<rect width='4096' height='4096' fill='#3c8a3c' fill-opacity='0.5'/>";
  return s + "</svg>";
}

// The sample's level with n things on its first cells: objects of the palette, or entities.
Json with_objects(int n) {
  Json p = sample::_smoke_data(true);
  Json& map = p["def"]["maps"][0];
  for (int i = 0; i < n; ++i) {
    const std::string id = "big" + std::to_string(i);
    p["palette"]["objects"][id] = {{"name", "Big " + std::to_string(i)}, {"cat", "Buildings"}, {"svg", palette_svg(i)}};
    map["objects"][size_t(i)] = {{"obj", id}, {"rot", 0}};
  }
  return p;
}

Json with_assets(int n) {
  Json p = sample::_smoke_data(true);
  Json& map = p["def"]["maps"][0];
  for (int i = 0; i < n; ++i) {
    const std::string id = "zero" + std::to_string(i);
    p["placeables"].push_back({{"kind", "npc"}, {"refId", id}, {"name", id}, {"sprite", "img:" + id}, {"svg", "t4:" + id}});
    map["entities"].push_back({{"id", "e" + std::to_string(i)}, {"x", i % 12}, {"y", i / 12}, {"sprite", "img:" + id}});
  }
  return p;
}

Json with_layered_ground(int layers) {
  Json p = sample::_smoke_data(true);
  p["palette"]["ground"]["grass"]["svg"] = layered_svg(layers);
  return p;
}

struct HostileArt {
  const char* name;
  std::function<Json()> payload;
  std::vector<QString> keys;  // art that must have arrived or been refused before the run ends
  bool must_arrive;           // false: refusing it as too heavy is an answer too
  bool serves_assets = false; // the site serves 40 all-zero 4096 x 4096 PNGs
};

std::vector<QString> keys(const char* prefix, const char* stem, int n) {
  std::vector<QString> out;
  for (int i = 0; i < n; ++i) out.push_back(QString::fromLatin1(prefix) + QLatin1String(stem) + QString::number(i));
  return out;
}

void PrintTo(const HostileArt& c, std::ostream* os) { *os << c.name; }

class HostileArtTest : public testing::TestWithParam<HostileArt> {};

TEST_P(HostileArtTest, OpensBuildWithinMemoryAndWithoutStalls) {
  const HostileArt& c = GetParam();
  AssetServer server;
  set_site(server.site());
  if (c.serves_assets) {
    const std::string png = encoded_solid("png", 4096, 4096, QColor(0, 0, 0, 0)).toStdString();
    for (int i = 0; i < kArt; ++i) server.set("zero" + std::to_string(i), {200, png});
  }
  Json payload = c.payload();
  reset_peak_rss();

  {
    // The process's first editor loads fonts, styles and workers whatever it shows: not measured.
    Launcher warm({});
    warm.resize(1280, 800);
    warm.start();
    warm.show();
    warm._open_editor_data(QStringLiteral("warm"), sample::_smoke_data(true));
    warm._editor->_set_mode(QStringLiteral("build"));
    warm.grab();
  }
  Launcher launcher({});
  launcher.resize(1280, 800);
  launcher.start();
  launcher.show();
  launcher.grab();
  StallMeter meter;
  QElapsedTimer clock;
  clock.start();
  // Opening is part of what is measured: it runs from the event loop, as an EDIT press would.
  QTimer::singleShot(0, &launcher, [&] {
    launcher._open_editor_data(QStringLiteral("g1"), std::move(payload));
    if (launcher._editor) launcher._editor->_set_mode(QStringLiteral("build"));
  });
  auto known = [&] {
    Editor* ed = launcher._editor;
    if (!ed || ed->model().textures->in_flight() > 0) return false;
    for (const QString& k : c.keys)
      if (!ed->model().textures->has(k) && !ed->model().textures->failed(k)) return false;
    return true;
  };
  const bool done = run_until(known, 60000);
  const qint64 took = clock.elapsed();
  const qint64 stall = meter.longest_ms();
  const double peak = peak_rss_mb();
  const int refused = done ? int(std::count_if(c.keys.begin(), c.keys.end(), [&](const QString& k) {
    return launcher._editor->model().textures->failed(k);
  })) : 0;
  std::printf("[ figures ] %s: settled in %lld ms, peak %.0f MB, longest stall %lld ms, %d of %zu refused\n", c.name,
              static_cast<long long>(took), peak, static_cast<long long>(stall), refused, c.keys.size());
  ASSERT_TRUE(done) << "the art never settled";
  Editor* ed = launcher._editor;
  if (c.must_arrive) {
    for (const QString& k : c.keys) EXPECT_TRUE(ed->model().textures->has(k) && !ed->model().textures->failed(k)) << k.toStdString();
  }
  if (BOUNDS_MEASURED) {
    EXPECT_LT(peak, kMaxPeakMb);
    EXPECT_LT(stall, kMaxStallMs);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, HostileArtTest,
    testing::Values(HostileArt{"palette_svgs_4096", [] { return with_objects(kArt); }, keys("o:", "big", kArt), true},
                    HostileArt{"zero_png_assets_4096", [] { return with_assets(kArt); }, keys("s:", "img:zero", kArt), true, true},
                    HostileArt{"ground_of_3000_layers", [] { return with_layered_ground(3000); }, {"g:grass"}, false}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
