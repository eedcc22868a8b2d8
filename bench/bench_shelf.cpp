// The bottom shelf rebuilt as a chip press does: 200 cards (100 palette objects, 100 placeables),
// and 1,000 placeables whose images are still on their way.
#include "common/settings.h"
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/workspace/editor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTcpServer>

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

// An editor in BUILD on payload whose bottom shelf is rebuilt once per iteration.
void rebuild_shelf(benchmark::State& state, Json payload) {
  Editor ed;
  ed.setup(nullptr, QStringLiteral("bench"), std::move(payload));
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

void BM_BottomShelf200Cards(benchmark::State& state) { rebuild_shelf(state, two_hundred_cards()); }

// 1,000 placeables whose images are fetched from a site that accepts and never answers: every
// card's picture is still on its way at every rebuild.
void BM_BottomShelf1000PendingImages(benchmark::State& state) {
  QTcpServer silent;
  silent.listen(QHostAddress::LocalHost);
  set_site(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
  Json p = sample::_smoke_data(true);
  for (int i = 0; i < 1000; ++i) {
    const std::string id = "a" + std::to_string(i);
    p["placeables"].push_back({{"kind", "npc"}, {"refId", id}, {"name", "Asset " + std::to_string(i)},
                               {"sprite", "img:" + id}, {"svg", "t4:" + id}});
  }
  rebuild_shelf(state, std::move(p));
}
}  // namespace

BENCHMARK(BM_BottomShelf200Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BottomShelf1000PendingImages)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
