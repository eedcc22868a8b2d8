#include "zevador_edit/canvas/edit_commands.h"

#include "edit_maps.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/document/document.h"

#include <gtest/gtest.h>

#include <functional>

using namespace edit_maps;

namespace {
// One cell edit of a stroke, as a tool applies it.
using CellEdit = std::function<bool(edits::EditTarget, int, int)>;

// A document with two levels and the history of its edits, as the editor holds them.
struct Session {
  Document doc;
  int changes = 0;
  EditHistory history{doc, [this](Json&, const MapChange&, StepWay) { ++changes; }};
  Json sel = edits::no_selection();

  Session() {
    doc.maps().push_back(level());
    Json other = level(4, 4);
    other["id"] = "other";
    doc.maps().push_back(other);
  }
  Json& map() { return doc.maps()[0]; }

  template <class Edit>
  bool edit(EditKind kind, Edit&& op, int gesture = 0, int level = 0) {
    MapChange rec;
    Json& m = doc.maps()[size_t(level)];
    const bool done = op(edits::EditTarget{m, sel, &rec});
    history.record(doc.level_key(m), std::move(rec), kind, gesture);
    return done;
  }
  void paint(int g, const CellEdit& op, int x, int y) {
    edit(EditKind::stroke, [&](edits::EditTarget t) { return op(t, x, y); }, g);
  }
};

const CellEdit kSand = [](edits::EditTarget t, int x, int y) { return edits::paint_ground(t, "sand", x, y); };
const CellEdit kMud = [](edits::EditTarget t, int x, int y) { return edits::paint_ground(t, "mud", x, y); };
const CellEdit kErase = [](edits::EditTarget t, int x, int y) { return edits::bulldoze(t, x, y); };
const CellEdit kWell = [](edits::EditTarget t, int x, int y) { return edits::place_object(t, "well", 1, x, y); };
const Json kNpc = {{"kind", "npc"}, {"name", "Bo"}};
const Json kHero = {{"kind", "player"}, {"name", "Ada"}};

// Every kind of edit in a row; returns the number of undo steps it made.
int edit_everything(Session& s) {
  int g = s.history.begin_gesture();
  for (int x = -2; x < 9; ++x) s.paint(g, kSand, x, 2);  // across both edges
  s.edit(EditKind::place, [](edits::EditTarget t) { return kWell(t, 4, 4); });
  s.edit(EditKind::place, [](edits::EditTarget t) { return edits::place_person(t, kHero, at(0, 4), true).done; });
  s.edit(EditKind::place, [](edits::EditTarget t) { return edits::place_person(t, kNpc, at(5, 0, 5.2, 0.1), false).done; });
  s.edit(EditKind::duplicate, [](edits::EditTarget t) { return edits::duplicate_selected(t); });
  g = s.history.begin_gesture();  // the copy is dragged down the column, free
  for (int y = 1; y < 4; ++y)
    s.edit(EditKind::drag, [&](edits::EditTarget t) { return edits::move_selection(t, at(5, y, 5.1, y + 0.2), false); }, g);
  s.sel = {{"kind", "object"}, {"index", 7}};
  g = s.history.begin_gesture();
  for (int x = 1; x < 5; ++x)
    s.edit(EditKind::drag, [&](edits::EditTarget t) { return edits::move_selection(t, at(x, 3), true); }, g);
  s.edit(EditKind::rotate, [](edits::EditTarget t) { return edits::rotate_selected(t); });
  s.edit(EditKind::duplicate, [](edits::EditTarget t) { return edits::duplicate_selected(t); });
  s.edit(EditKind::remove, [](edits::EditTarget t) { return edits::delete_selected(t); });
  g = s.history.begin_gesture();
  for (int x = 5; x >= 0; --x) s.paint(g, kErase, x, 4);  // the well first, the hero later in the stroke
  return 11;
}

TEST(EditHistory, UndoingEverythingGivesTheStartRecordKeyForKeyAndRedoTheEditedOne) {
  Session s;
  const Json start = s.doc.def;
  const int steps = edit_everything(s);
  const Json edited = s.doc.def;
  ASSERT_NE(edited, start);
  EXPECT_EQ(s.history.stack().count(), steps);
  while (s.history.stack().canUndo()) s.history.undo();
  EXPECT_EQ(s.doc.def.dump(), start.dump());  // same keys in the same order, unknown ones included
  while (s.history.stack().canRedo()) s.history.redo();
  EXPECT_EQ(s.doc.def.dump(), edited.dump());
}

TEST(EditHistory, AStrokeIsOneStepAndTwoStrokesAreTwo) {
  Session s;
  const Json start = s.map();
  int g = s.history.begin_gesture();
  for (int x = 0; x < 6; ++x) s.paint(g, kSand, x, 0);
  EXPECT_EQ(s.history.stack().count(), 1);
  g = s.history.begin_gesture();
  for (int y = 0; y < 5; ++y) s.paint(g, kSand, 0, y);
  EXPECT_EQ(s.history.stack().count(), 2);
  s.history.undo();
  EXPECT_EQ(cell(s.map(), "ground", 0, 3), "grass");
  EXPECT_EQ(cell(s.map(), "ground", 5, 0), "sand");
  s.history.undo();
  EXPECT_EQ(s.map(), start);
}

TEST(EditHistory, EveryDoUndoAndRedoCallsTheCallbackAndEmptyEditsMakeNoStep) {
  Session s;
  const int g = s.history.begin_gesture();
  s.paint(g, kSand, 1, 1);
  s.paint(g, kSand, 1, 1);  // no change: no step, no call
  s.paint(g, kSand, 9, 9);  // outside the map
  EXPECT_EQ(s.changes, 1);
  EXPECT_EQ(s.history.stack().count(), 1);
  s.history.undo();
  s.history.redo();
  EXPECT_EQ(s.changes, 3);
}

TEST(EditHistory, CommandsFindTheirLevelByIdAfterTheCurrentLevelChanged) {
  Session s;
  const Json first = s.map();
  s.paint(0, kSand, 2, 2);
  std::swap(s.doc.maps()[0], s.doc.maps()[1]);  // another level is where the first one was
  s.history.undo();
  EXPECT_EQ(s.doc.maps()[1], first);
  EXPECT_EQ(s.doc.maps()[0]["w"], 4);
  EXPECT_EQ(cell(s.doc.maps()[0], "ground", 2, 2), "grass");
}

TEST(EditHistory, ALevelWithoutEntitiesGetsItsKeyBackOnUndo) {
  Session s;
  s.map().erase("entities");
  const Json start = s.map();
  s.edit(EditKind::place, [](edits::EditTarget t) { return edits::place_person(t, kNpc, at(1, 1), true).done; });
  EXPECT_TRUE(s.map()["entities"].is_array());
  s.history.undo();
  EXPECT_EQ(s.map().dump(), start.dump());
  EXPECT_FALSE(s.map().contains("entities"));
}

TEST(EditHistory, PaddedShortListsComeBackShortOnUndo) {
  Session s;
  s.map()["ground"] = Json::array({"sand", 3});
  s.map().erase("objects");
  const Json start = s.map();
  const int g = s.history.begin_gesture();
  s.paint(g, kWell, 5, 4);
  s.paint(g, kSand, 0, 0);
  s.history.undo();
  EXPECT_EQ(s.map().dump(), start.dump());
  s.history.redo();
  EXPECT_EQ(s.map()["objects"][29]["obj"], "well");
  EXPECT_EQ(s.map()["ground"].size(), 30u);
}

// Levels of one size whose ids repeat, are missing or differ only in kind (5 and "5"): each step
// still undoes and redoes on the level it was made on, never on the first that looks alike.
struct IdRow {
  const char* what;
  Json first, second;  // the two levels' "id"; null leaves the key out
};

class IdsOfLevels : public ::testing::TestWithParam<IdRow> {};

TEST_P(IdsOfLevels, StepsUndoOnTheirOwnLevel) {
  Session s;
  s.doc.maps() = Json::array({level(), level()});
  for (int i = 0; i < 2; ++i) {
    const Json& id = i ? GetParam().second : GetParam().first;
    if (id.is_null())
      s.doc.maps()[size_t(i)].erase("id");
    else
      s.doc.maps()[size_t(i)]["id"] = id;
  }
  const Json start = s.doc.maps();
  s.edit(EditKind::stroke, [](edits::EditTarget t) { return kSand(t, 2, 2); }, 0, 1);
  s.edit(EditKind::place, [](edits::EditTarget t) { return kWell(t, 4, 3); }, 0, 0);
  s.edit(EditKind::place, [](edits::EditTarget t) { return edits::place_person(t, kNpc, at(0, 0), true).done; }, 0, 1);
  const Json edited = s.doc.maps();
  EXPECT_EQ(cell(edited[1], "ground", 2, 2), "sand");
  EXPECT_TRUE(cell(edited[0], "ground", 2, 2) == "grass") << "the first level was not painted";
  s.history.undo();
  EXPECT_EQ(s.doc.maps()[1]["entities"], start[1]["entities"]) << "the person left the second level";
  EXPECT_EQ(s.doc.maps()[0], edited[0]);
  s.history.undo();
  EXPECT_EQ(s.doc.maps()[0], start[0]);
  s.history.undo();
  EXPECT_EQ(s.doc.maps(), start);
  while (s.history.stack().canRedo()) s.history.redo();
  EXPECT_EQ(s.doc.maps(), edited);
  EXPECT_EQ(s.changes, 3 + 3 + 3) << "every do, undo and redo reported";
}

INSTANTIATE_TEST_SUITE_P(Table, IdsOfLevels, ::testing::Values(
    IdRow{"repeated", "lvl", "lvl"}, IdRow{"both_missing", Json(), Json()}, IdRow{"one_missing", "lvl", Json()},
    IdRow{"number_and_text", 5, "5"}, IdRow{"empty_texts", "", ""}),
    [](const auto& p) { return std::string(p.param.what); });

// A level replaced by one of another size (a reload) refuses a stale step instead of writing wrong cells.
TEST(EditHistory, AStepIsRefusedByALevelOfAnotherSize) {
  Session s;
  s.paint(0, kSand, 2, 0);
  Json small = level(3, 3);
  for (Json& g : small["ground"]) g = "snow";
  s.map() = small;
  s.history.undo();
  EXPECT_EQ(s.map(), small);
  s.doc.maps().erase(s.doc.maps().begin());
  s.history.redo();  // the level is gone: nothing is written anywhere
  EXPECT_EQ(s.doc.maps().size(), 1u);
  EXPECT_EQ(s.doc.maps()[0]["id"], "other");
}

// A caller may gather several edits in one record (a scripted change); it still undoes whole.
TEST(MapChange, OneRecordHoldsSeveralEditsAndUndoesThemWhole) {
  Json map = level(), sel;
  const Json start = map;
  MapChange rec;
  edits::place_person({map, sel, &rec}, kNpc, at(2, 2), true);
  edits::place_person({map, sel, &rec}, kHero, at(3, 3), true);
  kErase({map, sel, &rec}, 3, 2);
  EXPECT_EQ(map["entities"].size(), 2u);
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map, start);
}

// Ten thousand cells of one stroke, most outside the map, are one step that undoes whole.
TEST(EditHistory, AVeryLongStrokeAcrossTheEdgeIsOneStep) {
  Session s;
  const Json start = s.map();
  const int g = s.history.begin_gesture();
  for (int i = 0; i < 10000; ++i) s.paint(g, i % 2 ? kSand : kMud, i % 8 - 1, (i / 8) % 7 - 1);
  EXPECT_EQ(s.history.stack().count(), 1);
  EXPECT_EQ(s.map()["ground"].size(), 30u);
  s.history.undo();
  EXPECT_EQ(s.map(), start);
}
}  // namespace
