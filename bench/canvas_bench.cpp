// One frame of the level canvas, and one pick, at the sizes and zooms of the performance budget.
#include "bench_level.h"

#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/canvas/pick.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_cache.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {
// The constructor loads the payload into doc before it makes the TextureCache from it, so keep
// that order.
struct Level {
  Document doc;
  CanvasState view;
  std::unique_ptr<TextureCache> art;
  explicit Level(int n) {
    doc.setup("bench", bench_level_payload(n));
    art = std::make_unique<TextureCache>(doc);
  }
  // The scene the canvas builds, with the editor's start state at this zoom.
  MapScene scene(double zoom) {
    view.zoom = zoom;
    return build_scene(doc, view, QColor(0, 255, 133));
  }
};

void BM_DrawMap(benchmark::State& state) {
  Level level(int(state.range(0)));
  // Built once before the loop, so the timing covers painting and not scene building. Benchmark
  // arguments are integers, so zoom comes as a percentage: 80 becomes 0.8.
  const MapScene sc = level.scene(state.range(1) / 100.0);
  QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&img);
    paint_map(p, sc, *level.art, QSizeF(1280, 720), QRectF(0, 0, 1280, 720));
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}

void BM_Pick(benchmark::State& state) {
  Level level(int(state.range(0)));
  const Projection pr = projection_of(level.doc);
  const MapSize s = map_size(level.doc._map());
  double x = 0;
  for (auto _ : state) {
    // Each pick lands 7.3 further right: 7.3, 14.6 and so on up to 1284.8, the first value past
    // 1280, after which x starts again at 0.
    x = x > 1280 ? 0 : x + 7.3;
    benchmark::DoNotOptimize(canvas::pick_cell(pr, s, QSizeF(1280, 720), {0, 0}, 0.8, {x, 300}));
  }
}
}  // namespace

BENCHMARK(BM_DrawMap)
    ->ArgsProduct({{16, 64, 256, 1024}, {25, 80, 180}})
    ->ArgNames({"N", "zoom%"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pick)->Arg(256)->ArgName("N");

int main(int argc, char** argv) {
  // Must come before the QGuiApplication, which picks its platform while it is constructed. A
  // platform already named in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
