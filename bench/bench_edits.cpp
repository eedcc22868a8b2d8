// The level edits: one step of a paint stroke under the pointer, and undoing a long stroke.
#include "bench_level.h"

#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/document/document.h"

#include <benchmark/benchmark.h>

namespace {
constexpr QSizeF kCanvas(1280, 720);

struct Level {
  Document doc;
  EditHistory history{doc, [](Json&) {}};
  Json sel = edits::no_selection();
  explicit Level(int n) { doc.setup("bench", bench_level_payload(n)); }

  // Pick the cell under the pointer, paint it, record it as a step of the stroke.
  void paint_at(QPointF pos, const std::string& tile, int gesture) {
    Json& map = doc._map();
    const PickResult at = canvas::pick_cell(projection_of(doc), map_size(map), kCanvas, {0, 0}, 0.25, pos);
    MapChange rec;
    if (at.ok) edits::paint_ground({map, sel, &rec}, tile, at.x, at.y);
    history.record(doc.level_key(map), std::move(rec), EditKind::stroke, gesture);
  }
};

const std::string kSand = "sand", kMud = "mud";

void BM_PaintStep(benchmark::State& state) {
  Level level(int(state.range(0)));
  int gesture = level.history.begin_gesture(), steps = 0;
  double x = 0, y = 100;
  for (auto _ : state) {
    if (++steps % 10000 == 0) gesture = level.history.begin_gesture();  // strokes of ten thousand steps
    x += 3.1;
    if (x > 1280) x = 0, y = y > 700 ? 100 : y + 11;
    level.paint_at({x, y}, steps & 1 ? kSand : kMud, gesture);
  }
}

void BM_UndoStroke(benchmark::State& state) {
  Level level(256);
  const int gesture = level.history.begin_gesture();
  for (int i = 0; i < state.range(0); ++i) {
    const double x = 40 + (i % 400) * 3.0, y = 40 + (i / 400) * 25.0;
    level.paint_at({x, y}, i & 1 ? kSand : kMud, gesture);
  }
  if (level.history.stack().count() != 1) state.SkipWithError("the stroke is not one step");
  state.counters["cells"] = double(static_cast<const MapEditCommand*>(level.history.stack().command(0))->change().cells.size());
  for (auto _ : state) {
    level.history.undo();
    state.PauseTiming();
    level.history.redo();
    state.ResumeTiming();
  }
}
}  // namespace

BENCHMARK(BM_PaintStep)->Arg(256)->ArgName("N");
BENCHMARK(BM_UndoStroke)->Arg(10000)->ArgName("steps")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
