// The bottom shelf rebuilt with 200 cards (100 palette objects, 100 placeables), as a chip press does.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/workspace/editor.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {
Json two_hundred_cards() {
  Json p = sample::_smoke_data(true);
  Json& objects = p["palette"]["objects"];
  for (int i = 0; i < 100; ++i)
    objects["thing" + std::to_string(i)] = {{"name", "Thing " + std::to_string(i)}, {"cat", "Nature"}, {"svg", sample_svg("house")}};
  for (int i = 0; i < 100; ++i)
    p["placeables"].push_back({{"kind", "npc"}, {"refId", "r" + std::to_string(i)}, {"name", "Person " + std::to_string(i)},
                               {"sprite", "char:" + std::to_string(i % 5) + ":" + std::to_string(i % 6) + ":0:0"}});
  return p;
}

void BM_BottomShelf200Cards(benchmark::State& state) {
  Editor ed;
  ed.setup(nullptr, QStringLiteral("bench"), two_hundred_cards());
  ed.resize(1280, 800);
  ed.show();
  ed.start();
  ed._set_mode(QStringLiteral("build"));
  for (auto _ : state) {
    shelf::press_chip(ed.model(), QStringLiteral("all"));
    // One trip through the event loop, as after a press: the new cards shown and laid out, the old ones deleted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
}  // namespace

BENCHMARK(BM_BottomShelf200Cards)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
