// Opening and saving a large game, phase by phase: parsing the answer, setup, the document's
// destruction (when the editor closes) and the save body. Each phase times only itself. Then the
// hostile texts of the service's tests, which must parse (or be refused) as fast as any text.
#include "json_inputs.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/document/save_body.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {
// One parse of text, its tree's destruction not counted.
void parse_text(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::optional<Json> j = jr::parse(text);
    benchmark::DoNotOptimize(*j);
    state.PauseTiming();
    j.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
}  // namespace

// All of it at once: parse, setup and destruction.
static void BM_SetupFromText(benchmark::State& state) {
  for (auto _ : state) {
    Document d;
    d.setup("g", jr::parse(game_text()));
    benchmark::DoNotOptimize(d.def);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(game_text().size()));
}
BENCHMARK(BM_SetupFromText)->Unit(benchmark::kMillisecond);

// What opening costs before the editor draws: parse and setup, the destruction not counted.
static void BM_ParseAndSetup(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<Document> d(std::in_place);
    d->setup("g", jr::parse(game_text()));
    benchmark::DoNotOptimize(d->def);
    state.PauseTiming();
    d.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ParseAndSetup)->Unit(benchmark::kMillisecond);

static void BM_ParseOnly(benchmark::State& state) { parse_text(state, game_text()); }
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

static void BM_SetupOnly(benchmark::State& state) {
  const Json payload = jr::parse(game_text());
  for (auto _ : state) {
    state.PauseTiming();
    Json copy = payload;
    std::optional<Document> d(std::in_place);
    state.ResumeTiming();
    d->setup("g", std::move(copy));
    benchmark::DoNotOptimize(d->def);
    state.PauseTiming();
    d.reset();
    state.ResumeTiming();
  }
}
// Fixed counts: with most of each round paused, the library would run far more rounds than needed.
BENCHMARK(BM_SetupOnly)->Unit(benchmark::kMillisecond)->Iterations(30);

static void BM_DestroyOnly(benchmark::State& state) {
  const Json payload = jr::parse(game_text());
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Document> d(std::in_place);
    d->setup("g", payload);
    state.ResumeTiming();
    d.reset();
  }
}
BENCHMARK(BM_DestroyOnly)->Unit(benchmark::kMillisecond)->Iterations(30);

static void BM_SaveBodyText(benchmark::State& state) {
  Document d;
  d.setup("g", jr::parse(game_text()));
  for (auto _ : state) benchmark::DoNotOptimize(save_body_text(d));
}
BENCHMARK(BM_SaveBodyText)->Unit(benchmark::kMillisecond);

static void BM_ParseManyKeys(benchmark::State& state) { parse_text(state, many_keys_text()); }
BENCHMARK(BM_ParseManyKeys)->Unit(benchmark::kMillisecond);
static void BM_ParseStdHashCollisions(benchmark::State& state) { parse_text(state, std_hash_collisions_text()); }
BENCHMARK(BM_ParseStdHashCollisions)->Unit(benchmark::kMillisecond);
static void BM_ParseKnownKeyCollisions(benchmark::State& state) { parse_text(state, known_key_collisions_text()); }
BENCHMARK(BM_ParseKnownKeyCollisions)->Unit(benchmark::kMillisecond);
static void BM_ParseDeepLists(benchmark::State& state) { parse_text(state, deep_lists_text()); }
BENCHMARK(BM_ParseDeepLists)->Unit(benchmark::kMillisecond);
static void BM_ParseTooDeep(benchmark::State& state) { parse_text(state, too_deep_text()); }
BENCHMARK(BM_ParseTooDeep)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
