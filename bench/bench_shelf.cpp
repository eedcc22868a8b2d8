// The bottom shelf as the creator uses it: a chip or card press, a whole rebuild of its cards with
// their images cached, still on their way or failed, and the first build after the cache is emptied.
#include "common/settings.h"
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/editor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>

#include <functional>

namespace {
// 200 cards: 100 palette objects and 100 placeables drawn from their character references.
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

// 1,000 placeables, each with its own picture source; art "" leaves them without one.
Json thousand_placeables(const std::string& art) {
  Json p = sample::_smoke_data(true);
  for (int i = 0; i < 1000; ++i) {
    const std::string id = "a" + std::to_string(i);
    Json entry = {{"kind", "npc"}, {"refId", id}, {"name", "Asset " + std::to_string(i)}};
    if (art == "char")
      entry["sprite"] = "char:" + std::to_string(i % 5) + ":" + std::to_string(i / 5 % 6) + ":" + std::to_string(i / 30 % 6) +
                        ":" + std::to_string(i / 180 % 6);
    else
      entry["sprite"] = "img:" + id;
    if (art == "remote") entry["svg"] = "t4:" + id;
    if (art == "inline") entry["svg"] = sample_svg("chair");
    p["placeables"].push_back(std::move(entry));
  }
  return p;
}

// Shows what the last change rebuilt and deletes what it took out: one trip through the event loop.
void turn() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An editor in BUILD on payload, its art settled; step runs once per iteration, then one turn.
void on_shelf(benchmark::State& state, Json payload, const std::function<void(EditorModel&, int)>& step,
              const std::function<void(EditorModel&)>& before_each = {}) {
  Editor ed;
  ed.setup(nullptr, QStringLiteral("bench"), std::move(payload));
  ed.resize(1280, 800);
  ed.show();
  ed.start();
  ed._set_mode(QStringLiteral("build"));
  QElapsedTimer settling;
  settling.start();
  while (ed.model().textures->in_flight() > 0 && settling.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  turn();
  int i = 0;
  for (auto _ : state) {
    if (before_each) {
      state.PauseTiming();
      before_each(ed.model());
      state.ResumeTiming();
    }
    step(ed.model(), i++);
    turn();
  }
}

void chip_again(EditorModel& m, int) { shelf::press_chip(m, QStringLiteral("all")); }
// Another chip each press: the row's cards change, so the row is made again.
void chip_switch(EditorModel& m, int i) { shelf::press_chip(m, QString::fromLatin1(i % 2 ? "launcher" : "all")); }
void whole_rebuild(EditorModel& m, int) { m.note(Aspect::Shelf); }
// Two cards in turn, so every press moves the active mark.
void object_press(EditorModel& m, int i) { shelf::choose_object(m, QString::fromLatin1(i % 2 ? "thing10" : "thing20")); }
void placeable_press(EditorModel& m, int i) { shelf::choose_placeable(m, i % 2 ? 10 : 900); }
// A ground swatch and an object card in turn: the rail's armed button changes with every press.
void swatch_and_card(EditorModel& m, int i) {
  if (i % 2) shelf::choose_ground(m, QStringLiteral("grass"));
  else shelf::choose_object(m, QStringLiteral("thing10"));
}

// A site that takes connections and never answers, or one that refuses them.
struct Site {
  explicit Site(bool answers_never) {
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    if (!answers_never) server.close();
    set_site(QStringLiteral("http://127.0.0.1:%1").arg(port));
  }
  QTcpServer server;
};

void BM_ChipPressAgain200(benchmark::State& s) { on_shelf(s, two_hundred_cards(), chip_again); }
void BM_ChipSwitch200(benchmark::State& s) { on_shelf(s, two_hundred_cards(), chip_switch); }
void BM_ChipSwitch1000(benchmark::State& s) { on_shelf(s, thousand_placeables("char"), chip_switch); }
void BM_CardPress200(benchmark::State& s) { on_shelf(s, two_hundred_cards(), object_press); }
void BM_CardPress1000(benchmark::State& s) { on_shelf(s, thousand_placeables("char"), placeable_press); }
void BM_SwatchAndCard200(benchmark::State& s) { on_shelf(s, two_hundred_cards(), swatch_and_card); }
// Generated sprites ("img:" references of the creator's own) bring the sell controls into the inspector.
void BM_SellableCardPress1000(benchmark::State& s) { on_shelf(s, thousand_placeables("inline"), placeable_press); }
void BM_Rebuild1000Cached(benchmark::State& s) { on_shelf(s, thousand_placeables("char"), whole_rebuild); }
void BM_Rebuild1000Pending(benchmark::State& s) {
  Site silent(true);
  on_shelf(s, thousand_placeables("remote"), whole_rebuild);
}
void BM_Rebuild1000Failed(benchmark::State& s) {
  Site refusing(false);
  on_shelf(s, thousand_placeables("remote"), whole_rebuild);
}
// The cache emptied before each build (a view switch): each card's sprite is looked up anew.
void BM_FirstBuild1000(benchmark::State& s) {
  on_shelf(s, thousand_placeables(""), whole_rebuild, [](EditorModel& m) { m.textures->clear(); });
}
// Every name new to the shelf (a game just opened): each card's width is measured from its texts.
void BM_Rebuild1000NewNames(benchmark::State& s) {
  int round = 0;
  on_shelf(s, thousand_placeables("char"), whole_rebuild, [&round](EditorModel& m) {
    ++round;
    for (size_t i = 0; i < m.doc.placeables.size(); ++i)
      m.doc.placeables[i]["name"] = "Asset " + std::to_string(i) + ", round " + std::to_string(round);
  });
}
}  // namespace

BENCHMARK(BM_ChipPressAgain200)->Name("shelf/chip_again/200")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChipSwitch200)->Name("shelf/chip_switch/200")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChipSwitch1000)->Name("shelf/chip_switch/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardPress200)->Name("shelf/card_press/200")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardPress1000)->Name("shelf/card_press/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwatchAndCard200)->Name("shelf/swatch_and_card/200")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SellableCardPress1000)->Name("shelf/card_press_sell/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rebuild1000Cached)->Name("shelf/rebuild/1000/cached")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rebuild1000Pending)->Name("shelf/rebuild/1000/pending")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rebuild1000Failed)->Name("shelf/rebuild/1000/failed")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstBuild1000)->Name("shelf/first_build/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rebuild1000NewNames)->Name("shelf/rebuild/1000/new_names")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
