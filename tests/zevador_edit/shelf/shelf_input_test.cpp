// Picking from the shelf and using it on the canvas, through the real shelf and canvas widgets.
#include "sample/sample_project.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/shelf/shelf_probe.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

namespace {
// A second ground is needed so that a painted cell differs from the grass already there. It
// borrows the grass drawing, since the tests compare ids and not pixels.
Json with_sand() {
  Json p = sample::_smoke_data(true);
  p["palette"]["ground"]["sand"] = {{"name", "Sand"}, {"walk", true}, {"svg", sample_svg("grass")}};
  return p;
}

// Turns a canvas position into an index into the level's row-by-row cell lists: on a map 16 wide,
// x 3 and y 2 give 2 * 16 + 3 = 35. A miss is reported with EXPECT because ASSERT can't be used in
// a function that returns a value.
int cell_at(Editor& ed, QPoint pos) {
  const PickResult at = canvas::_pick(ed.model(), QPointF(pos), QSizeF(ed.map_view->size()));
  EXPECT_TRUE(at.ok);
  return at.y * int(jr::whole(ed.model().doc._map(), "w")) + at.x;
}

QPoint canvas_centre(const Editor& ed) { return ed.map_view->rect().center(); }

void click_canvas(Editor& ed, QPoint pos) {
  QTest::mouseClick(ed.map_view, Qt::LeftButton, {}, pos);
  settle();
}
}  // namespace

TEST(ShelfInput, GroundSwatchThenPaintingAcrossTheCanvas) {
  OpenedEditor o = open_in_mode(with_sand(), QStringLiteral("build"));
  Editor& ed = *o.ed;
  press(swatch(ed, "sand"));
  // The second point is 70 pixels right and 30 down. The two must fall in different cells, or the
  // check on the end of the stroke would prove nothing.
  const QPoint a = canvas_centre(ed), b = a + QPoint(70, 30);
  const int ca = cell_at(ed, a), cb = cell_at(ed, b);
  ASSERT_NE(ca, cb);
  QTest::mousePress(ed.map_view, Qt::LeftButton, {}, a);
  QTest::mouseMove(ed.map_view, b);
  QTest::mouseRelease(ed.map_view, Qt::LeftButton, {}, b);
  // Read right after the release, without settle(): the stroke must already be in the document.
  // Cell 0 lies off the stroke and has to stay grass.
  const Json& ground = ed.model().doc._map()["ground"];
  EXPECT_EQ(ground[size_t(ca)], "sand");
  EXPECT_EQ(ground[size_t(cb)], "sand");
  EXPECT_EQ(ground[0], "grass");
  EXPECT_TRUE(ed.model().doc.dirty());
  EXPECT_TRUE(status_text(ed).endsWith(QStringLiteral("  ·  unsaved")));
}

TEST(ShelfInput, ObjectCardThenAClickPlacesIt) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(true), QStringLiteral("build"));
  Editor& ed = *o.ed;
  press(card_named(ed, QStringLiteral("House")));
  const QPoint at = canvas_centre(ed) + QPoint(-64, 0);
  const int cell = cell_at(ed, at);
  // The cell must start empty, otherwise the object found after the click might have been there
  // before.
  ASSERT_TRUE(ed.model().doc._map()["objects"][size_t(cell)].is_null());
  click_canvas(ed, at);
  // Compares the whole entry, so an extra or missing field fails too.
  EXPECT_EQ(ed.model().doc._map()["objects"][size_t(cell)], Json({{"obj", "house"}, {"rot", 0}}));
  EXPECT_EQ(jr::str(ed.model().canvas.tool, "mode"), "object");  // stays armed for the next one
}

// Follows a character from CREATE to the map: add it to the cast, switch to BUILD by its tab,
// press its card, click the canvas.
TEST(ShelfInput, MadeCharacterCardThenAClickPlacesTheHero) {
  OpenedEditor o = open_in_mode(sample::_smoke_data(true), QStringLiteral("create"));
  Editor& ed = *o.ed;
  auto* add = ed.findChild<QPushButton*>(QStringLiteral("addToCast"));
  ASSERT_NE(add, nullptr);
  QTest::mouseClick(add, Qt::LeftButton);
  settle();
  QTest::mouseClick(ed.findChild<QPushButton*>(QStringLiteral("tab_build")), Qt::LeftButton);
  settle();
  ShelfCard* hero = card_named(ed, QStringLiteral("My hero"));
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->sub(), QStringLiteral("Your hero"));
  EXPECT_TRUE(hero->has_picture());
  press(hero);
  const QPoint at = canvas_centre(ed);
  // Picked before the click, so the expected cell comes from the same view that the click meets
  // and not from one changed by the placing.
  const PickResult pick = canvas::_pick(ed.model(), QPointF(at), QSizeF(ed.map_view->size()));
  click_canvas(ed, at);
  const Json& people = ed.model().doc._map()["entities"];
  ASSERT_EQ(people.size(), 1u);
  EXPECT_EQ(jr::str(people[0], "kind"), "player");
  EXPECT_EQ(jr::str(people[0], "sprite"), "char:0:0:0:0");
  // The refId ties the figure on the map to its entry in the cast.
  EXPECT_EQ(jr::str(people[0], "refId"), jr::str(ed.model().doc.placeables[0], "refId"));
  EXPECT_EQ(jr::real(people[0], "x"), pick.x);
  EXPECT_EQ(jr::real(people[0], "y"), pick.y);
  // Unlike an object, which stays armed, the hero's tool goes back to move, and the new figure is
  // left selected.
  EXPECT_EQ(jr::str(ed.model().canvas.tool, "mode"), "move");  // a hero is placed once
  EXPECT_EQ(jr::str(ed.model().canvas.sel, "id"), jr::str(people[0], "id"));
}
