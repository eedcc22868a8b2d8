// The character image: its SVG text made and decoded to a 128 x 160 image, as the texture cache does.
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace {
// Each hair style, with the colours stepping through their lists so no two frames are alike.
void BM_CharacterImage(benchmark::State& state) {
  const int style = int(state.range(0));
  int i = 0;
  for (auto _ : state) {
    const QImage img = decode_source(create::_character_svg(i % 5, i % 6, (i + 2) % 6, style));
    benchmark::DoNotOptimize(img.constBits());
    ++i;
  }
  state.SetLabel(HAIR_STYLES[size_t(style)]);
}

void BM_CharacterText(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    QString svg = create::_character_svg(i % 5, i % 6, (i + 2) % 6, i % 6);
    benchmark::DoNotOptimize(svg.constData());
    ++i;
  }
}
}  // namespace

BENCHMARK(BM_CharacterImage)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharacterText)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
