// One frame of each title-screen look at 1280x720 into an image, as the editor's preview draws it.
#include "zevador_edit/title/kept_frame.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/document/presets.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QRegion>

namespace {
void BM_TitleLook(benchmark::State& state, const Json& preset) {
  const QString look = title::preset_id(preset);
  const Json def = {{"title", jr::str(preset, "name")},
                    {"intro", "Find the lights before nightfall, then bring them home."},
                    {"titleScreen", preset}};
  QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
  double t = 0;
  for (auto _ : state) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const title::Frame f = title::make_frame(look, 1280, 720, t, title::_start_accent(def["titleScreen"]),
                                             title::preview_texts(def));
    title::draw_preview(p, look, f);
    t += 1.0 / 60;  // advance the clock so every frame moves, as in the editor
  }
}

// A frame after a change of the texts (a key typed into the title), which draws the still shapes anew.
void BM_TitleChange(benchmark::State& state, const Json& preset) {
  const QString look = title::preset_id(preset);
  const Json def = {{"title", jr::str(preset, "name")}, {"titleScreen", preset}};
  title::Texts texts = title::preview_texts(def);
  const QString name = texts.title;
  QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
  int n = 0;
  for (auto _ : state) {
    texts.title = name + (n++ % 2 ? QStringLiteral("s") : QString());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title::draw_preview(p, look, title::make_frame(look, 1280, 720, n / 60.0, title::_start_accent(def["titleScreen"]), texts));
  }
}

title::Frame frame_of(const Json& preset, double t) {
  const Json def = {{"title", jr::str(preset, "name")},
                    {"intro", "Find the lights before nightfall, then bring them home."},
                    {"titleScreen", preset}};
  return title::make_frame(title::preset_id(preset), 1280, 720, t, title::_start_accent(def["titleScreen"]),
                           title::preview_texts(def));
}

QRegion region_of(const std::vector<QRect>& areas) {
  QRegion r;
  for (const QRect& a : areas) r += a;
  return r;
}

// Where a frame's moving shapes lie, as the editor's clock asks before each frame.
void BM_TitleMoving(benchmark::State& state, const Json& preset) {
  const QString look = title::preset_id(preset);
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(title::moving_areas(look, frame_of(preset, t)));
    t += 1.0 / 60;
  }
}

// One turn of the editor's clock: the next frame's moving areas found, then the frame drawn only
// where the last frame's and this one's moving shapes lie, as the canvas repaints it.
void BM_TitleTick(benchmark::State& state, const Json& preset) {
  const QString look = title::preset_id(preset);
  QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
  double t = 0;
  std::vector<QRect> last = title::moving_areas(look, frame_of(preset, t));
  for (auto _ : state) {
    t += 1.0 / 60;
    const title::Frame f = frame_of(preset, t);
    std::vector<QRect> now = title::moving_areas(look, f);
    const QRegion changed = region_of(last) + region_of(now);
    last = std::move(now);
    if (changed.isEmpty()) continue;
    img.paintEngine()->setSystemClip(changed);  // what a widget's paint event is limited to
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    title::draw_preview(p, look, f);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const Json& p : builtin_start_presets())
    benchmark::RegisterBenchmark(("title/" + jr::str(p, "id")).c_str(), BM_TitleLook, p)->Unit(benchmark::kMillisecond);
  for (const Json& p : builtin_start_presets())
    benchmark::RegisterBenchmark(("title_change/" + jr::str(p, "id")).c_str(), BM_TitleChange, p)->Unit(benchmark::kMillisecond);
  for (const Json& p : builtin_start_presets())
    benchmark::RegisterBenchmark(("title_moving/" + jr::str(p, "id")).c_str(), BM_TitleMoving, p)->Unit(benchmark::kMicrosecond);
  for (const Json& p : builtin_start_presets())
    benchmark::RegisterBenchmark(("title_tick/" + jr::str(p, "id")).c_str(), BM_TitleTick, p)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
