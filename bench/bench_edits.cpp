// The level edits: one step of a paint stroke under the pointer, undoing a long stroke, a fill of a
// whole level and its undo, a paste of a region and the reading of its clipboard text.
#include "bench_level.h"

#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/edits_area.h"
#include "zevador_edit/canvas/region_clip.h"
#include "zevador_edit/document/document.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
constexpr QSizeF kCanvas(1280, 720);

struct Level {
  Document doc;
  EditHistory history{doc, [](Json&, const MapChange&, StepWay) {}};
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
// A press of the fill tool on an N x N level of one ground: every cell changes, recorded as one step.
void BM_FillLevel(benchmark::State& state) {
  Level level(int(state.range(0)));
  level.history.stack().setUndoLimit(4);  // each step holds a million indices
  int n = 0;
  for (auto _ : state) {
    Json& map = level.doc._map();
    MapChange rec;
    const int changed = edits::fill_ground({map, level.sel, &rec}, ++n & 1 ? kSand : kMud, 7, 9);
    level.history.record(map["id"], std::move(rec), EditKind::stroke);
    if (changed != state.range(0) * state.range(0)) state.SkipWithError("the fill missed cells");
  }
}

// Undo of such a fill: every cell back to its ground.
void BM_UndoFill(benchmark::State& state) {
  Level level(int(state.range(0)));
  Json& map = level.doc._map();
  MapChange rec;
  edits::fill_ground({map, level.sel, &rec}, kSand, 0, 0);
  level.history.record(map["id"], std::move(rec), EditKind::stroke);
  for (auto _ : state) {
    level.history.undo();
    state.PauseTiming();
    level.history.redo();
    state.ResumeTiming();
  }
}

// A paste of an R x R region (its ground, objects and people) copied from the same N x N level,
// onto the middle of it: one step; then the region's clipboard text read back, as Ctrl+V reads it.
void BM_PasteRegion(benchmark::State& state) {
  Level level(1024);
  level.history.stack().setUndoLimit(4);
  const int r = int(state.range(0));
  const Json clip = edits::copy_region(level.doc._map(), CellRect::spanning({0, 0}, {r - 1, r - 1}), kSand);
  int n = 0;
  for (auto _ : state) {
    Json& map = level.doc._map();
    MapChange rec;
    const edits::Pasted p = edits::paste_region({map, level.sel, &rec}, clip, 512 - r / 2 + (r < 1024 ? ++n & 1 : 0), 512 - r / 2);
    level.history.record(map["id"], std::move(rec), EditKind::paste);
    if (p.cells != r * r) state.SkipWithError("the paste left cells out");
  }
  const Json& objects = jr::list(clip, "objects");
  state.counters["things"] = double(jr::list(clip, "entities").size()) +
                             double(std::count_if(objects.begin(), objects.end(), [](const Json& o) { return !o.is_null(); }));
}

void BM_ReadClip(benchmark::State& state) {
  Level level(1024);
  const int r = int(state.range(0));
  const QByteArray text = edits::clip_text(edits::copy_region(level.doc._map(), CellRect::spanning({0, 0}, {r - 1, r - 1}), kSand));
  for (auto _ : state)
    if (!edits::read_clip(text).clip) state.SkipWithError("the region was refused");
  state.counters["bytes"] = double(text.size());
}
}  // namespace

BENCHMARK(BM_FillLevel)->Arg(1024)->ArgName("N")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoFill)->Arg(1024)->ArgName("N")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteRegion)->Arg(64)->Arg(1024)->ArgName("R")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadClip)->Arg(64)->Arg(1024)->ArgName("R")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintStep)->Arg(256)->ArgName("N");
BENCHMARK(BM_UndoStroke)->Arg(10000)->ArgName("steps")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
