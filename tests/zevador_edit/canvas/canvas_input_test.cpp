// The real canvas widget driven with pointer and key events on the sample level: every edit, its undo
// step and its redo, and the input rules around them.
#include "open_editor.h"
#include "zevador_edit/workspace/frame_probe.h"
#include "zevador_edit/canvas/map_hook.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
const Json kNull;

Json chair(int rot) { return {{"obj", "chair"}, {"rot", rot}}; }
const Json& obj(const OpenEditor& o, int i) { return o.map()["objects"][i]; }
bool ends_unsaved(const Editor* ed) { return status_text(*ed).endsWith(QStringLiteral("  ·  unsaved")); }

// Presses the shown button of that name (the buttons a rebuild replaced wait hidden for deletion).
void press_button(const Editor* ed, const char* name) {
  QCoreApplication::processEvents();  // a layout shows the widgets it is given on the next turn
  for (QPushButton* b : ed->findChildren<QPushButton*>(QLatin1String(name)))
    if (b->isVisible()) return b->click();
  ADD_FAILURE() << "no button " << name;
}

// The sample project with keys this editor does not know, at the level and in a cell.
Json payload_with_unknown_keys() {
  Json p = sample::_smoke_data(true);
  Json& level = p["def"]["maps"][0];
  level["weather"] = {{"rain", 0.25}, {"wind", Json::array({1, 2})}};
  level["objects"][39]["lit"] = true;
  return p;
}
}  // namespace

TEST(CanvasInput, EditsOnTheCanvasUndoOneByOneAndRedo) {
  OpenEditor o(true, payload_with_unknown_keys());
  ASSERT_NE(o.ed, nullptr);
  ASSERT_EQ(o.map()["weather"]["rain"], 0.25);
  const Json start = o.map();
  std::vector<Json> after;  // the level after each edit

  o.ed->model().canvas.tool = {{"mode", "object"}, {"obj", "chair"}, {"rot", 0}};  // as the shelf arms it
  o.click(o.at(8, 2));
  EXPECT_EQ(obj(o, 32), chair(0));
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  EXPECT_TRUE(ends_unsaved(o.ed)) << status_text(*o.ed).toStdString();
  after.push_back(o.map());

  o.key(Qt::Key_Escape);
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "move"}}));
  o.drag({o.at(8, 2), o.at(8, 3), o.at(8, 4), o.at(8, 5)});
  EXPECT_EQ(obj(o, 32), kNull);
  EXPECT_EQ(obj(o, 68), chair(0));
  EXPECT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "object"}, {"index", 68}}));
  after.push_back(o.map());

  o.key(Qt::Key_R);
  EXPECT_EQ(obj(o, 68), chair(1));
  after.push_back(o.map());

  press_button(o.ed, "sel_dup");
  EXPECT_EQ(obj(o, 69), chair(1));  // the right-hand neighbour first
  EXPECT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "object"}, {"index", 69}}));
  after.push_back(o.map());

  o.key(Qt::Key_Delete);
  EXPECT_EQ(obj(o, 69), kNull);
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  after.push_back(o.map());

  o.ed->model().canvas.last_tile = "sand";  // as a ground swatch of the shelf leaves it
  press_button(o.ed, "tool_paint");
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "ground"}, {"tile", "sand"}}));
  o.drag({o.at(0, 0), o.at(1, 0), o.at(2, 0), o.at(-3, 0)});  // the last point lies off the map
  for (int i = 0; i < 3; ++i) EXPECT_EQ(o.map()["ground"][i], "sand") << i;
  EXPECT_EQ(o.map()["ground"][3], "grass");
  EXPECT_TRUE(ends_unsaved(o.ed));
  after.push_back(o.map());
  const Json edited = o.map();
  EXPECT_EQ(o.ed->model().history.stack().count(), int(after.size()));  // a stroke and a drag are one step each

  for (int i = int(after.size()) - 1; i >= 0; --i) {
    EXPECT_EQ(o.map().dump(), after[i].dump()) << "before undoing edit " << i;
    o.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(ends_unsaved(o.ed));
  }
  EXPECT_EQ(o.map().dump(), start.dump());  // key for key, unknown keys and their order included
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());

  o.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(o.map().dump(), after[0].dump());
  for (size_t i = 1; i < after.size(); ++i) o.key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(o.map().dump(), edited.dump());
}

TEST(CanvasInput, PlacingPeopleFollowsTheHeroRuleAndNamesThePerson) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  o.map().erase("entities");  // a level without the list gets one
  Json& placeables = o.ed->model().doc.placeables;
  placeables = Json::array({{{"kind", "npc"}, {"name", "Bo"}, {"refId", "c1"}},
                            {{"kind", "player"}, {"name", "Ada"}, {"refId", "c2"}}});
  o.ed->model().canvas.tool = {{"mode", "entity"}, {"person", placeables[0]}};
  o.ed->model()._refresh_status();
  EXPECT_TRUE(status_text(*o.ed).startsWith(QStringLiteral("Click a tile to place Bo · Esc puts them back")));

  o.click(o.at(2, 2));
  o.click(o.at(4, 2));  // the entity tool stays armed
  ASSERT_EQ(o.map()["entities"].size(), 2u);
  EXPECT_EQ(o.map()["entities"][0]["dialogue"], Json::array({"Hello!"}));
  EXPECT_EQ(o.ed->model().canvas.tool["mode"], "entity");

  o.ed->model().canvas.tool = {{"mode", "entity"}, {"person", placeables[1]}};
  o.click(o.at(6, 6));
  o.ed->model().canvas.tool = {{"mode", "entity"}, {"person", placeables[1]}};
  o.click(o.at(7, 7));
  const Json& ents = o.map()["entities"];
  ASSERT_EQ(ents.size(), 3u);  // the second hero replaced the first
  EXPECT_EQ(ents[2]["name"], "Ada");
  EXPECT_EQ(ents[2]["x"], 7);
  EXPECT_FALSE(ents[2].contains("dialogue"));
  EXPECT_EQ(o.ed->model().canvas.tool, (Json{{"mode", "move"}}));
  EXPECT_EQ(o.ed->model().canvas.sel["id"], ents[2]["id"]);

  // Undoing the hero brings the first one back and drops the selection of the undone one.
  o.key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(o.map()["entities"].size(), 3u);
  EXPECT_EQ(o.map()["entities"][2]["x"], 6);
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  for (int i = 0; i < 3; ++i) o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(o.map().contains("entities"));  // back to a level without the list
}

TEST(CanvasInput, ClickSelectsTheNearerEntityOverTheObjectAndOffTheLevelPans) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  o.map()["entities"] = Json::array({{{"id", "a"}, {"x", 3.6}, {"y", 3}}, {{"id", "b"}, {"x", 3.3}, {"y", 3}}});
  o.press(o.at(3, 3));
  o.release(o.at(3, 3));
  EXPECT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "entity"}, {"id", "b"}}));
  o.map()["entities"] = Json::array();
  o.click(o.at(3, 3));
  EXPECT_EQ(o.ed->model().canvas.sel, (Json{{"kind", "object"}, {"index", 39}}));

  const QPointF cam = o.ed->model().canvas.cam;
  o.drag({o.at(-3, 9), o.at(-3, 9) + QPoint(30, -10)});  // beside the level: empty ground inside draws a band
  EXPECT_TRUE(o.ed->model().canvas.sel.empty());
  EXPECT_EQ(o.ed->model().canvas.cam, cam + QPointF(30, -10));  // one to one
  o.ed->model().canvas.zoom = 1.7;
  const QPoint from = o.at(9, 9);
  o.press(from, Qt::MiddleButton);
  o.move(from + QPoint(-12, 7));
  o.release(from + QPoint(-12, 7), Qt::MiddleButton);
  EXPECT_EQ(o.ed->model().canvas.cam, cam + QPointF(18, -3));
  EXPECT_FALSE(o.ed->model().canvas._panning);
}

TEST(CanvasInput, WheelZoomsByATenthWithinItsLimitsAboutTheMapCentre) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  const QPointF cam = o.ed->model().canvas.cam;
  for (int i = 0; i < 8; ++i) o.wheel(1);
  EXPECT_NEAR(o.ed->model().canvas.zoom, 1.7149, 1e-4);
  o.wheel(1);
  EXPECT_DOUBLE_EQ(o.ed->model().canvas.zoom, 1.8);
  o.wheel(-1);
  EXPECT_NEAR(o.ed->model().canvas.zoom, 1.6364, 1e-4);
  o.wheel(-40);
  EXPECT_DOUBLE_EQ(o.ed->model().canvas.zoom, 0.25);
  EXPECT_EQ(o.ed->model().canvas.cam, cam);
}

TEST(CanvasInput, StrokesAndKeysOutsideTheMapOrTheEditingModesWriteNothing) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  const Json start = o.map();
  o.ed->model().canvas.tool = {{"mode", "erase"}};
  o.drag({o.at(-2, 3), o.at(-1, 3), o.at(12, 3), o.at(3, 14)});
  o.ed->model().canvas.tool = {{"mode", "object"}, {"obj", "chair"}};
  o.click(o.at(-1, -1));
  EXPECT_EQ(o.map(), start);
  EXPECT_FALSE(o.ed->model().doc.dirty());

  o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 39}};
  o.key(Qt::Key_R);
  o.key(Qt::Key_R, {}, true);  // auto-repeat of the held key
  o.key(Qt::Key_R, {}, true);
  EXPECT_EQ(o.map()["objects"][39]["rot"], 1);
  for (const char* mode : {"start", "create"}) {
    o.ed->_set_mode(QLatin1String(mode));
    o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 39}};
    o.key(Qt::Key_R);
    o.key(Qt::Key_Delete);
    o.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.map()["objects"][39]["rot"], 1) << mode;
  }
  o.ed->_set_mode(QStringLiteral("build"));
  o.ed->model().canvas.sel = {{"kind", "object"}, {"index", 39}};
  o.key(Qt::Key_Backspace);
  EXPECT_EQ(o.map()["objects"][39], kNull);
  o.key(Qt::Key_Delete);  // nothing selected: nothing happens
  EXPECT_EQ(o.ed->model().history.stack().count(), 2);
}

TEST(CanvasInput, WithoutALevelThePointerDoesNothing) {
  OpenEditor o(false);
  ASSERT_NE(o.ed, nullptr);
  o.ed->model().canvas.tool = {{"mode", "ground"}, {"tile", "sand"}};
  o.drag({QPoint(300, 200), QPoint(320, 220)});
  o.wheel(3);
  o.key(Qt::Key_Delete);
  o.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(o.ed->model().canvas.zoom, ZOOM_START);
  EXPECT_FALSE(o.ed->model().doc.dirty());
  EXPECT_EQ(o.ed->model().canvas.hover_cell, -1);
}
