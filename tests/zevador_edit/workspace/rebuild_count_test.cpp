// One input event rebuilds each region of the frame once at most, however many changes it made.
#include "sample/sample_project.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <map>
#include <set>

namespace {
using Region = Editor::Region;

const char* name_of(Region r) {
  switch (r) {
    case Region::TabRow: return "tab row";
    case Region::Rail: return "rail";
    case Region::Side: return "side panel";
    case Region::Chips: return "chips";
    case Region::Lead: return "shelf lead";
    case Region::Cards: return "cards";
    case Region::Inspector: return "inspector";
    case Region::SelBar: return "selection bar";
  }
  return "?";
}

struct EventRow {
  const char* name;
  const char* mode;
  std::function<void(Editor&)> before;  // brings the editor to where the event happens
  std::function<void(Editor&)> event;   // one input event
  std::set<Region> rebuilt;             // what it must rebuild (each once)
  std::set<Region> kept = {};           // what it must leave as it was (marks and texts change in place)
};

void PrintTo(const EventRow& r, std::ostream* os) { *os << r.name; }

QPushButton* visible_button(Editor& ed, const QString& name) {
  for (QPushButton* b : ed.findChildren<QPushButton*>(name))
    if (b->isVisible()) return b;
  return nullptr;
}

void key(Editor& ed, int k) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
  QCoreApplication::sendEvent(ed.map_view, &e);
}

// A left click on the canvas at the centre cell.
void click_canvas(Editor& ed) {
  const QPoint at = ed.map_view->rect().center();
  QTest::mousePress(ed.map_view, Qt::LeftButton, {}, at);
  QTest::mouseRelease(ed.map_view, Qt::LeftButton, {}, at);
}

Json payload() {
  Json p = sample::_smoke_data(true);
  p["placeables"] = Json::array({{{"kind", "player"}, {"refId", "h1"}, {"name", "Hero"}, {"sprite", "char:0:0:0:0"}},
                                 {{"kind", "npc"}, {"refId", "k1"}, {"name", "Kite"}, {"sprite", "img:kite"}}});
  return p;
}

class OneEvent : public testing::TestWithParam<EventRow> {};

TEST_P(OneEvent, RebuildsEachRegionOnceAtMost) {
  const EventRow& r = GetParam();
  OpenedEditor o = open_in_mode(payload(), QLatin1String(r.mode));
  ASSERT_NE(o.ed, nullptr);
  Editor& ed = *o.ed;
  if (r.before) r.before(ed);
  settle();
  std::map<Region, int> counts;
  QObject::connect(&ed, &Editor::rebuilt, &ed, [&counts](Region region) { ++counts[region]; });
  r.event(ed);
  settle();
  settle();
  for (const auto& [region, n] : counts) EXPECT_LE(n, 1) << name_of(region) << " rebuilt " << n << " times";
  for (Region region : r.rebuilt) EXPECT_EQ(counts[region], 1) << name_of(region) << " should be rebuilt once";
  for (Region region : r.kept) EXPECT_EQ(counts[region], 0) << name_of(region) << " should be left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Events, OneEvent,
    testing::Values(
        // The inspector at rest holds no actions: its texts are written in place. The chips' mark
        // moves on the same buttons; MY ASSETS has no ground column, so the lead column goes.
        EventRow{"chip", "build", {}, [](Editor& ed) { QTest::mouseClick(visible_button(ed, "chip_mine"), Qt::LeftButton); },
                 {Region::Lead, Region::Cards}, {Region::Chips, Region::Inspector}},
        // LAUNCHER shows the ground column as ALL does: it stays.
        EventRow{"chip_keeping_ground", "build", {}, [](Editor& ed) {
                   QTest::mouseClick(visible_button(ed, "chip_launcher"), Qt::LeftButton);
                 }, {Region::Cards}, {Region::Chips, Region::Lead, Region::Inspector}},
        // Pressing the current chip again only puts the inspector at rest.
        EventRow{"current_chip", "build", {}, [](Editor& ed) { QTest::mouseClick(visible_button(ed, "chip_all"), Qt::LeftButton); },
                 {}, {Region::Chips, Region::Lead, Region::Cards, Region::Inspector}},
        EventRow{"placeable_card", "buy", {}, [](Editor& ed) {
                   QTest::mousePress(card_named(ed, QStringLiteral("Kite")), Qt::LeftButton);
                 }, {Region::Inspector, Region::SelBar}, {Region::Chips, Region::Lead, Region::Cards, Region::Rail}},
        // The rail's mark moves to paint; the swatch's texts go into the inspector in place.
        EventRow{"ground_swatch", "build", {}, [](Editor& ed) {
                   QTest::mousePress(swatch(ed, "grass"), Qt::LeftButton);
                 }, {Region::SelBar}, {Region::Chips, Region::Lead, Region::Cards, Region::Inspector, Region::Rail}},
        // Adding a level changes the chip, the levels, the selection and the level at once; the
        // chips' mark moves on the same buttons.
        EventRow{"blank_level_card", "build", [](Editor& ed) { press_chip(ed, "levels"); }, [](Editor& ed) {
                   QTest::mousePress(card_named(ed, QStringLiteral("Blank level")), Qt::LeftButton);
                 }, {Region::Lead, Region::Cards, Region::SelBar}, {Region::Chips, Region::Inspector}},
        // Placing the hero changes the level, selects the new hero and puts the tool back to move
        // (the entity tool lights the move button too).
        EventRow{"hero_on_the_canvas", "buy", [](Editor& ed) { press(card_named(ed, QStringLiteral("Hero"))); },
                 click_canvas, {Region::SelBar}, {Region::Cards, Region::Rail}},
        // The Kite's sell actions leave the inspector with it.
        EventRow{"escape", "buy", [](Editor& ed) { press(card_named(ed, QStringLiteral("Kite"))); },
                 [](Editor& ed) { key(ed, Qt::Key_Escape); },
                 {Region::Inspector, Region::SelBar}, {Region::Chips, Region::Cards, Region::Rail}},
        EventRow{"rail_toggle", "build", {}, [](Editor& ed) { visible_button(ed, "tool_snap")->click(); },
                 {}, {Region::Rail, Region::Lead, Region::Cards}},
        EventRow{"tab", "start", {}, [](Editor& ed) { QTest::mouseClick(visible_button(ed, "tab_buy"), Qt::LeftButton); },
                 {Region::TabRow, Region::Rail, Region::Chips, Region::Cards, Region::Inspector, Region::SelBar}},
        EventRow{"swatch", "create", {}, [](Editor& ed) {
                   QTest::mouseClick(visible_button(ed, "colour_skin_3"), Qt::LeftButton);
                 }, {Region::Side}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
