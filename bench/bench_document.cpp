// Opening and saving a large game, phase by phase: parsing the answer, setup, the document's
// destruction (when the editor closes) and the save body. Each phase times only itself.
#include "common/json_read.h"
#include "sample/sample_project.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/document/save_body.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {
// About 1 MB of JSON: the sample with many 64 x 64 levels.
Json big_payload() {
  Json p = sample::_smoke_data(true);
  Json level = p["def"]["maps"][0];
  level["w"] = 64;
  level["h"] = 64;
  level["ground"] = Json::array();
  level["objects"] = Json::array();
  for (int i = 0; i < 64 * 64; ++i) {
    level["ground"].push_back("grass");
    level["objects"].push_back(i % 8 == 0 ? Json{{"obj", "house"}, {"rot", i % 4}} : Json(nullptr));
  }
  while (jr::dump(p).size() < 1000000) p["def"]["maps"].push_back(level);
  return p;
}
const std::string& payload_text() {
  static const std::string text = jr::dump(big_payload());
  return text;
}
}  // namespace

// All of it at once: parse, setup and destruction.
static void BM_SetupFromText(benchmark::State& state) {
  for (auto _ : state) {
    Document d;
    d.setup("g", jr::parse(payload_text()));
    benchmark::DoNotOptimize(d.def);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload_text().size()));
}
BENCHMARK(BM_SetupFromText)->Unit(benchmark::kMillisecond);

static void BM_ParseOnly(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<Json> j = jr::parse(payload_text());
    benchmark::DoNotOptimize(*j);
    state.PauseTiming();
    j.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

static void BM_SetupOnly(benchmark::State& state) {
  const Json payload = jr::parse(payload_text());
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
  const Json payload = jr::parse(payload_text());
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
  d.setup("g", jr::parse(payload_text()));
  for (auto _ : state) benchmark::DoNotOptimize(save_body_text(d));
}
BENCHMARK(BM_SaveBodyText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
