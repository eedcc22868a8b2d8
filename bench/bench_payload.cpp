// The check of a stored game text before it is answered as it is: the one-pass scan against the
// digests that could remember a text that passed it.
#include "server/editor_payload.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <string_view>

namespace {
// About 1 MB of definition: 64 x 64 levels of ground and objects, as the service's bench stores.
const std::string& big_def() {
  // Built at the first call and kept, so all the benchmarks read the same bytes.
  static const std::string text = [] {
    Json level = {{"id", "l"}, {"name", "L"}, {"w", 64}, {"h", 64}, {"entities", Json::array()}};
    Json ground = Json::array(), objects = Json::array();
    for (int i = 0; i < 4096; ++i) {
      ground.push_back("grass");
      objects.push_back(i % 8 == 0 ? Json{{"obj", "house"}, {"rot", i % 4}} : Json());
    }
    level["ground"] = ground;
    level["objects"] = objects;
    Json def = {{"title", "Big"}, {"template", "iso"}, {"maps", Json::array()}};
    // The text is measured before each further level, so it ends at the first size of 1,000,000
    // bytes or more, past it by less than one level. The ids count up from l0.
    while (jr::dump(def).size() < 1000000) {
      level["id"] = "l" + std::to_string(def["maps"].size());
      def["maps"].push_back(level);
    }
    return jr::dump(def);
  }();
  return text;
}

void BM_Scan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(is_object_text(big_def()));
  state.SetBytesProcessed(int64_t(state.iterations() * big_def().size()));
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMicrosecond);

void BM_StdHash(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(std::hash<std::string_view>{}(big_def()));
  state.SetBytesProcessed(int64_t(state.iterations() * big_def().size()));
}
BENCHMARK(BM_StdHash)->Unit(benchmark::kMicrosecond);

void BM_Blake2b(benchmark::State& state) {
  // sodium_init gives 0 the first time and 1 when already done, so only a negative result is a
  // failure. It must come before the other libsodium calls.
  if (sodium_init() < 0) return state.SkipWithError("libsodium");
  unsigned char key[crypto_generichash_KEYBYTES], out[16];
  // The key is drawn once, outside the loop, so the figure is the digest alone.
  randombytes_buf(key, sizeof key);
  const std::string& t = big_def();
  for (auto _ : state) {
    // A keyed digest of 16 bytes, the shortest that libsodium's generichash offers.
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(t.data()), t.size(), key, sizeof key);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(int64_t(state.iterations() * t.size()));
}
BENCHMARK(BM_Blake2b)->Unit(benchmark::kMicrosecond);

void BM_SipHash(benchmark::State& state) {
  if (sodium_init() < 0) return state.SkipWithError("libsodium");
  // This digest is 8 bytes, half the length of the BLAKE2b one above, which matters when the two
  // speeds are compared.
  unsigned char key[crypto_shorthash_KEYBYTES], out[crypto_shorthash_BYTES];
  randombytes_buf(key, sizeof key);
  const std::string& t = big_def();
  for (auto _ : state) {
    crypto_shorthash(out, reinterpret_cast<const unsigned char*>(t.data()), t.size(), key);
    // Without this the compiler could drop the digest, as nothing else reads out.
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(int64_t(state.iterations() * t.size()));
}
BENCHMARK(BM_SipHash)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
