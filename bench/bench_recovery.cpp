// Keeping unsaved work of a 1 MB game: what the UI thread spends per recovery write (the snapshot
// of what changed) against what it spent before (the whole body built and written on it), and
// what the writer's thread does with a snapshot. Each phase times only itself.
#include "common/json_read.h"
#include "sample/sample_project.h"
#include "zevador_edit/canvas/change_step.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/document/body_snapshot.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/save/recovery_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {
// About 1 MB of JSON: the sample with many 64 x 64 levels, as bench_document makes it, or with
// one level of side cells that holds the megabyte alone.
Json big_payload(int side = 64) {
  Json p = sample::_smoke_data(true);
  Json level = p["def"]["maps"][0];
  level["w"] = side;
  level["h"] = side;
  level["ground"] = Json::array();
  level["objects"] = Json::array();
  for (int i = 0; i < side * side; ++i) {
    level["ground"].push_back("grass");
    level["objects"].push_back(i % 8 == 0 ? Json{{"obj", "house"}, {"rot", i % 4}} : Json(nullptr));
  }
  if (side != 64) p["def"]["maps"] = Json::array();
  do p["def"]["maps"].push_back(level);
  while (side == 64 && jr::dump(p).size() < 1000000);
  return p;
}

const recovery::Key kKey{QStringLiteral("http://127.0.0.1:8787"), QStringLiteral("maker@example.com"), QStringLiteral("g")};

struct Game {
  Document doc;
  BodySnapshotter snaps;
  BodyTexts texts;
  EditHistory history{doc, [this](Json& l, const MapChange& c, StepWay w) { touch_stepped_level(doc, l, c, w, &snaps); }};
  Json sel = edits::no_selection();
  int n = 0;
  int painted = 0;  // the level painted
  explicit Game(int side = 64) : painted(side == 64 ? 5 : 0) {
    doc.setup("g", big_payload(side));
    snaps.pair(texts.lost());
    texts.text(snaps.take(doc));  // the writer has seen the game once, as after the first write
  }
  // A paint as the editor makes it: an undo step, which the snapshot hands over as itself.
  void paint() {
    Json& level = doc.maps()[size_t(painted)];
    MapChange rec;
    ++n;
    edits::paint_ground(edits::EditTarget{level, sel, &rec}, n % 2 ? "sand" : "grass", n % 63, 0);  // a cell met again takes the other tile
    history.record(doc.level_key(level), std::move(rec), EditKind::stroke, 0);
  }
  // A change of the level outside the history (a property, a resize): the level is copied, as
  // every paint's level was before steps were handed over.
  void change_level() {
    Json& level = doc.maps()[size_t(painted)];
    level["ground"][size_t(++n % 4096)] = n % 2 ? "sand" : "grass";
    doc.touch_level(level);
  }
  void retitle() {
    doc.def["title"] = "Title " + std::to_string(++n);
    doc.touch_rest();
  }
};
}  // namespace

// Before: the UI thread built the whole body and its file's text at every write.
static void BM_UiThreadBefore_WholeBody(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    state.PauseTiming();
    g.paint();
    state.ResumeTiming();
    benchmark::DoNotOptimize(recovery::encode(kKey, save_body(g.doc), 3, 1));
  }
}
BENCHMARK(BM_UiThreadBefore_WholeBody)->Unit(benchmark::kMillisecond);

// The snapshot a write takes after a change, the writer's side paused.
template <class Change>
void snapshot_after(benchmark::State& state, Game& g, Change change) {
  for (auto _ : state) {
    state.PauseTiming();
    change(g);
    state.ResumeTiming();
    BodySnapshot s = g.snaps.take(g.doc);
    state.PauseTiming();
    g.texts.text(std::move(s));
    state.ResumeTiming();
  }
}

// Arg: the side of the levels; 64: many levels, 330: one level that holds the megabyte alone, so
// a snapshot that copies the changed level copies the megabyte.
static void BM_UiThread_SnapshotAfterAPaint(benchmark::State& state) {
  Game g(int(state.range(0)));
  snapshot_after(state, g, [](Game& game) { game.paint(); });
}
// A step's snapshot takes microseconds against the writer's untimed milliseconds: a fixed count
// keeps the run short.
BENCHMARK(BM_UiThread_SnapshotAfterAPaint)->Arg(64)->Arg(330)->Iterations(2000)->Unit(benchmark::kMicrosecond);

static void BM_UiThread_SnapshotAfterALevelChange(benchmark::State& state) {
  Game g(int(state.range(0)));
  snapshot_after(state, g, [](Game& game) { game.change_level(); });
}
BENCHMARK(BM_UiThread_SnapshotAfterALevelChange)->Arg(64)->Arg(330)->Unit(benchmark::kMicrosecond);

static void BM_UiThread_SnapshotAfterATitle(benchmark::State& state) {
  Game g;
  snapshot_after(state, g, [](Game& game) { game.retitle(); });
}
BENCHMARK(BM_UiThread_SnapshotAfterATitle)->Unit(benchmark::kMicrosecond);

// Unprimed, the first snapshot of an editor copies every part at once.
static void BM_UiThread_FirstSnapshotUnprimed(benchmark::State& state) {
  Document doc;
  doc.setup("g", big_payload());
  for (auto _ : state) {
    BodySnapshotter fresh;
    benchmark::DoNotOptimize(fresh.take(doc));
  }
}
BENCHMARK(BM_UiThread_FirstSnapshotUnprimed)->Unit(benchmark::kMillisecond);

// The editor primes the writer after opening, one slice of at most 1 ms (or one level) a turn:
// the longest slice, and the first snapshot after priming and one paint.
static void BM_UiThread_LongestPrimeSlice(benchmark::State& state) {
  Document doc;
  doc.setup("g", big_payload());
  for (auto _ : state) {
    BodySnapshotter fresh;
    bool done = false;
    double longest = 0;
    while (!done) {
      const auto t0 = std::chrono::steady_clock::now();
      BodySnapshot s = fresh.prime(doc, std::chrono::microseconds(1000), done);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      state.PauseTiming();
      s = {};
      state.ResumeTiming();
    }
    state.SetIterationTime(longest / 1000);
  }
}
BENCHMARK(BM_UiThread_LongestPrimeSlice)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_UiThread_FirstSnapshotPrimed(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    state.PauseTiming();
    BodySnapshotter fresh;
    bool done = false;
    while (!done) fresh.prime(g.doc, std::chrono::microseconds(1000), done);
    g.change_level();
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.take(g.doc));
  }
}
BENCHMARK(BM_UiThread_FirstSnapshotPrimed)->Unit(benchmark::kMicrosecond);

// The writer's thread: the body's text from a snapshot after a paint (the step replayed on its
// copy of the level), and the file's text.
static void BM_WriterThread_TextAfterAPaint(benchmark::State& state) {
  Game g(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    g.paint();
    BodySnapshot s = g.snaps.take(g.doc);
    state.ResumeTiming();
    benchmark::DoNotOptimize(recovery::encode(kKey, g.texts.text(std::move(s)), 3, 1));
  }
}
BENCHMARK(BM_WriterThread_TextAfterAPaint)->Arg(64)->Arg(330)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
