// One frame of each title-screen look at 1280x720 into an image, as the editor's preview draws it.
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/document/presets.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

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
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const Json& p : builtin_start_presets())
    benchmark::RegisterBenchmark(("title/" + jr::str(p, "id")).c_str(), BM_TitleLook, p)->Unit(benchmark::kMillisecond);
  for (const Json& p : builtin_start_presets())
    benchmark::RegisterBenchmark(("title_change/" + jr::str(p, "id")).c_str(), BM_TitleChange, p)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
