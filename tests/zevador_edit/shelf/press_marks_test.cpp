// A press on a card or swatch arms its tool and moves the active marks: the cards and swatches are
// the same widgets before and after, and only the pressed one is marked.
#include "sample/sample_project.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/map_view.h"

#include <QKeyEvent>
#include <QPushButton>

#include <QPointer>
#include <gtest/gtest.h>

namespace {
// BUILD with two palette objects, the sample's grounds and two placeables.
Json payload() {
  Json p = sample::_smoke_data(true);
  // The sample's House alone could not show a mark moving from one object card to another, so a
  // second object is added.
  p["palette"]["objects"]["well"] = {{"name", "Well"}, {"cat", "Buildings"}, {"svg", sample_svg("house")}};
  p["placeables"] = Json::array({{{"kind", "npc"}, {"refId", "b1"}, {"name", "Bo"}, {"sprite", "char:1:2:3:4"}},
                                 {{"kind", "npc"}, {"refId", "k1"}, {"name", "Kit"}, {"sprite", "char:2:2:3:4"}}});
  return p;
}

// Every card and swatch of the shelf as it stands.
std::vector<QPointer<ShelfPressable>> pressables(const Editor& ed) {
  // A QPointer turns null when its widget is deleted, which is how the test later tells a kept
  // shelf from a rebuilt one.
  std::vector<QPointer<ShelfPressable>> out;
  for (ShelfPressable* w : ed.findChildren<ShelfPressable*>())
    if (w->isVisible()) out.emplace_back(w);
  return out;
}

// Cards and swatches each have their own active(), so the type is found first; any other pressable
// counts as unmarked.
bool marked(ShelfPressable* w) {
  if (auto* c = qobject_cast<ShelfCard*>(w)) return c->active();
  if (auto* s = qobject_cast<ShelfSwatch*>(w)) return s->active();
  return false;
}

// Returns each marked widget, so comparing the result with a list of one catches both a missing
// mark and a stale second one.
std::vector<ShelfPressable*> marked_ones(const Editor& ed) {
  std::vector<ShelfPressable*> out;
  for (const QPointer<ShelfPressable>& w : pressables(ed))
    if (marked(w)) out.push_back(w);
  return out;
}

// Whether the visible rail button is drawn active (its glyph green).
bool rail_lit(Editor& ed, const char* name) {
  // Hidden buttons of the same name are passed over and the first visible one decides. Its picture
  // is scanned five pixels in from each edge, so a coloured border can't pass for the glyph. One
  // pixel with green above 200 and red below 80 is enough.
  for (QPushButton* b : ed.findChildren<QPushButton*>(QLatin1String(name))) {
    if (!b->isVisible()) continue;
    const QImage img = b->grab().toImage();
    for (int y = 5; y < img.height() - 5; ++y)
      for (int x = 5; x < img.width() - 5; ++x)
        if (const QColor c = img.pixelColor(x, y); c.green() > 200 && c.red() < 80) return true;
    return false;
  }
  // Having no visible button of that name also reads as not lit.
  return false;
}

// The widgets are given as finders, not pointers, because the table is built before any editor
// exists.
struct PressRow {
  const char* name;
  std::function<ShelfPressable*(const Editor&)> first, second;
};
void PrintTo(const PressRow& r, std::ostream* os) { *os << r.name; }

ShelfPressable* card(const Editor& ed, const char* name) { return card_named(ed, QLatin1String(name)); }

// The event goes straight to the map view, so the test does not depend on which widget has focus.
// sendEvent returns after delivery, so an event on the stack will do.
void key_escape(Editor& ed) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(ed.map_view, &e);
  settle();
}

class PressMarks : public testing::TestWithParam<PressRow> {};

// Presses two items in turn, then Escape. After each press exactly one widget may be marked, and
// at the end the snapshot taken before the first press must still match.
TEST_P(PressMarks, MoveWithoutRebuildingTheShelf) {
  const PressRow& r = GetParam();
  OpenedEditor o = open_in_mode(payload(), QStringLiteral("build"));
  ASSERT_NE(o.ed, nullptr);
  const std::vector<QPointer<ShelfPressable>> before = pressables(*o.ed);
  // House, Well, Bo and Kit are four cards; the fifth pressable has to come from the ground
  // swatches.
  ASSERT_GE(before.size(), 5u);
  EXPECT_TRUE(marked_ones(*o.ed).empty());

  ShelfPressable* first = r.first(*o.ed);
  ASSERT_NE(first, nullptr);
  press(first);
  EXPECT_EQ(marked_ones(*o.ed), std::vector<ShelfPressable*>{first});
  ShelfPressable* second = r.second(*o.ed);
  ASSERT_NE(second, nullptr);
  press(second);
  EXPECT_EQ(marked_ones(*o.ed), std::vector<ShelfPressable*>{second}) << "the mark moved to the second press";

  // Null pointers would mean deleted widgets; the comparison after it also catches added, hidden
  // or reordered ones.
  for (const QPointer<ShelfPressable>& w : before) EXPECT_FALSE(w.isNull()) << "a card or swatch was rebuilt";
  EXPECT_EQ(pressables(*o.ed), before);
  if (auto* c = qobject_cast<ShelfCard*>(second)) {
    // Column 0 at half height lies on the left border, away from the corners. Swatches skip this
    // check.
    const QImage look = c->grab().toImage();
    EXPECT_EQ(look.pixelColor(0, look.height() / 2).name(), ec::GREEN.name()) << "the active card is drawn with its green border";
  }
  // A swatch arms painting, while a card leaves the move button lit. So object_then_swatch ends
  // with tool_paint lit, and swatch_then_placeable must put it out again.
  const bool painting = qobject_cast<ShelfSwatch*>(second) != nullptr;
  EXPECT_EQ(rail_lit(*o.ed, "tool_paint"), painting) << "the rail's mark follows the armed tool";
  EXPECT_EQ(rail_lit(*o.ed, "tool_move"), !painting);
  key_escape(*o.ed);
  EXPECT_TRUE(marked_ones(*o.ed).empty()) << "Escape puts the tool back and the marks go";
  EXPECT_TRUE(rail_lit(*o.ed, "tool_move"));
  EXPECT_FALSE(rail_lit(*o.ed, "tool_paint"));
}

// The first two rows stay within one kind of item; the last two cross between card and swatch,
// where the rail's mark has to change as well.
INSTANTIATE_TEST_SUITE_P(
    Items, PressMarks,
    testing::Values(PressRow{"objects", [](const Editor& ed) { return card(ed, "House"); }, [](const Editor& ed) { return card(ed, "Well"); }},
                    PressRow{"placeables", [](const Editor& ed) { return card(ed, "Bo"); }, [](const Editor& ed) { return card(ed, "Kit"); }},
                    PressRow{"object_then_swatch", [](const Editor& ed) { return card(ed, "House"); },
                             [](const Editor& ed) { return static_cast<ShelfPressable*>(swatch(ed, "grass")); }},
                    PressRow{"swatch_then_placeable", [](const Editor& ed) { return static_cast<ShelfPressable*>(swatch(ed, "grass")); },
                             [](const Editor& ed) { return card(ed, "Kit"); }}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
