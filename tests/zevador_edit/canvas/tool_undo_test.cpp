// Undo and redo as the editor runs them on its model: the step finds its own level whatever the
// levels' ids, the canvas goes to the level it changes, and taking every change back leaves the
// game clean, with nothing left to recover.
#include "edit_maps.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
// A game of three levels of one size: two share an id, one has none.
Json three_levels() {
  Json maps = Json::array({level(), level(), level()});
  maps[1]["id"] = "lvl";
  maps[2].erase("id");
  return {{"def", {{"title", "Three"}, {"maps", maps}}}, {"studio", Json::object()}, {"revision", 4}};
}

struct Model {
  EditorModel m;
  Model() {
    m.setup(nullptr, QStringLiteral("g"), three_levels());
    m._set_mode(QStringLiteral("build"));
  }
  void paint(int level, int x, int y) {
    m.doc.map_i = level;
    canvas::arm_tool(m, canvas::ground_tool_record("sand"));
    ASSERT_TRUE(canvas::_apply(m, x, y, m.history.begin_gesture()));
  }
  const Json& level_at(int i) { return m.doc.maps()[size_t(i)]; }
};

TEST(UndoOnTheModel, GoesToTheLevelItChangesWhateverTheIds) {
  Model g;
  const Json start = g.m.doc.maps();
  g.paint(2, 1, 1);  // the level without an id
  g.paint(1, 2, 2);  // the second of two that share one
  g.m.doc.map_i = 0;
  g.m.canvas.sel = {{"kind", "object"}, {"index", 7}};
  canvas::undo(g.m);
  EXPECT_EQ(g.m.doc.map_i, 1) << "the canvas shows the level the step changed";
  EXPECT_EQ(g.level_at(1), start[1]);
  EXPECT_EQ(cell(g.level_at(2), "ground", 1, 1), "sand") << "the other step stays";
  EXPECT_EQ(g.level_at(0), start[0]) << "never the first level with the same id";
  EXPECT_TRUE(g.m.canvas.sel.empty()) << "the selection was on the level shown before";
  canvas::undo(g.m);
  EXPECT_EQ(g.m.doc.map_i, 2);
  EXPECT_EQ(g.m.doc.maps(), start);
  canvas::redo(g.m);
  EXPECT_EQ(g.m.doc.map_i, 2);
  EXPECT_EQ(cell(g.level_at(2), "ground", 1, 1), "sand");
}

TEST(UndoOnTheModel, TakingEveryChangeBackLeavesTheGameClean) {
  Model g;
  ASSERT_FALSE(g.m.doc.dirty());
  g.paint(0, 1, 1);
  g.paint(0, 2, 1);
  ASSERT_TRUE(g.m.doc.dirty());
  EXPECT_TRUE(g.m.status_text().endsWith(u"  ·  unsaved"));
  canvas::undo(g.m);
  EXPECT_TRUE(g.m.doc.dirty()) << "one step is still there";
  canvas::undo(g.m);
  EXPECT_FALSE(g.m.doc.dirty()) << "nothing changed any more";
  EXPECT_FALSE(g.m.status_text().endsWith(u"  ·  unsaved")) << g.m.status_text().toStdString();
  canvas::redo(g.m);
  EXPECT_TRUE(g.m.doc.dirty());
}

TEST(UndoOnTheModel, AChangeOutsideTheLevelsKeepsTheGameChanged) {
  Model g;
  g.paint(0, 1, 1);
  g.m.doc.def["title"] = "Renamed";
  g.m.doc.touch_rest();
  canvas::undo(g.m);
  EXPECT_TRUE(g.m.doc.dirty()) << "the title is still new";
}

TEST(UndoOnTheModel, BackToASavedPointIsCleanAndPastItIsNot) {
  Model g;
  g.paint(0, 1, 1);
  g.m.doc.saved(g.m.doc.revision());
  g.m.history.mark_clean();
  g.paint(0, 2, 2);
  canvas::undo(g.m);
  EXPECT_FALSE(g.m.doc.dirty()) << "as saved";
  canvas::undo(g.m);
  EXPECT_TRUE(g.m.doc.dirty()) << "before the save: a change to it";
}
}  // namespace

// An edit that pads a level's short lists and then finds it cannot be made (a group dragged past
// the edge) leaves the level as it was: nothing the history, the game's changed mark or the kept
// copy of unsaved work could miss.
TEST(UndoOnTheModel, AnEditThatIsNotMadeLeavesShortListsAsTheyWere) {
  Model g;
  Json& short_level = g.m.doc.maps()[0];
  short_level["ground"] = Json::array({"grass", "grass"});
  short_level.erase("objects");
  const Json start = short_level;
  g.m.doc.map_i = 0;
  g.m.canvas.sel = {{"kind", "group"}, {"items", Json::array({{{"kind", "entity"}, {"id", "n1"}}})}};
  g.m.canvas._drag_cell = QPoint(0, 2);
  EXPECT_FALSE(canvas::_move_group(g.m, at(5, 2), g.m.history.begin_gesture())) << "no room past the edge";
  EXPECT_EQ(g.m.doc.maps()[0], start);
  EXPECT_FALSE(g.m.doc.dirty());
  EXPECT_EQ(g.m.history.stack().count(), 0);
}
