/*
 * Checks the edits that act on the current selection: moving, rotating, deleting and duplicating.
 * A selection is a small JSON record naming either an object by its cell index or an entity by its
 * id, and each edit looks that thing up in the map again. Moving and duplicating rewrite the
 * selection to name the result, and deleting empties it. An edit that cannot be done returns false
 * and leaves the map as it was, which the tests check against a copy taken before the call.
 */
#include "zevador_edit/canvas/edits.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
// Cells are numbered row by row, so (4, 3) in a level 6 wide is index 3 * 6 + 4 = 22. A map of
// another width needs its own w, or the index names a different cell.
Json obj_sel(int x, int y, int w = 6) { return {{"kind", "object"}, {"index", y * w + x}}; }
Json ent_sel(const char* id) { return {{"kind", "entity"}, {"id", id}}; }

TEST(MoveSel, ObjectMovesWholeToAFreeCellAndTheSelectionFollows) {
  Json map = level(), sel = obj_sel(1, 1);
  // Copied before the move, which sets this cell to null.
  const Json house = cell(map, "objects", 1, 1);
  EXPECT_TRUE(edits::move_selection({map, sel}, at(4, 3), true));
  EXPECT_EQ(cell(map, "objects", 4, 3), house);  // unknown keys go along
  EXPECT_TRUE(cell(map, "objects", 1, 1).is_null());
  EXPECT_EQ(sel, obj_sel(4, 3));
}

// The picks are the object's own cell, the tree's cell, and three cells past the left, right and
// bottom edges. None of them may overwrite anything or lose the selection.
TEST(MoveSel, ObjectWaitsOnItsOwnOrAnOccupiedCellAndStaysInside) {
  Json map = level();
  map["objects"][size_t(1 * 6 + 2)] = {{"obj", "tree"}};
  const Json start = map;
  for (const PickResult& p : {at(1, 1), at(2, 1), at(-1, 1), at(6, 1), at(1, 5)}) {
    Json sel = obj_sel(1, 1);
    EXPECT_FALSE(edits::move_selection({map, sel}, p, true));
    EXPECT_EQ(map, start);
    EXPECT_EQ(sel, obj_sel(1, 1));
  }
}

// Snapping stores the picked cell itself. Without it the free position is held within 0.3 of the
// cell: 5.2 is near enough to 5 to stay, while 3.6 is 0.4 away from 4 and becomes 3.7.
TEST(MoveSel, EntityFollowsBySnappingRule) {
  Json map = level(), sel = ent_sel("n1");
  EXPECT_TRUE(edits::move_selection({map, sel}, at(5, 4, 5.2, 3.6), true));
  EXPECT_EQ(map["entities"][0]["x"], 5);
  EXPECT_EQ(map["entities"][0]["y"], 4);
  EXPECT_TRUE(edits::move_selection({map, sel}, at(5, 4, 5.2, 3.6), false));
  EXPECT_DOUBLE_EQ(map["entities"][0]["x"].get<double>(), 5.2);
  EXPECT_DOUBLE_EQ(map["entities"][0]["y"].get<double>(), 3.7);
  EXPECT_EQ(map["entities"][0]["mood"], (Json{{"calm", true}}));
}

// A selection whose thing was deleted or undone away: every selection edit does nothing.
TEST(SelectionEdits, StaleOrEmptySelectionsChangeNothing) {
  // These cover an empty and a null selection, an empty cell, indices below and far above the
  // list, an unknown id, a missing id and an unknown kind. The last one carries index 7, where the
  // house stands, so only its kind can make it fail.
  for (Json stale : {Json::object(), Json(), obj_sel(4, 4), obj_sel(-3, 0), Json{{"kind", "object"}, {"index", 1e12}},
                     ent_sel("gone"), Json{{"kind", "entity"}}, Json{{"kind", "thing"}, {"index", 7}}}) {
    Json map = level();
    const Json start = map;
    Json sel = stale;
    EXPECT_FALSE(edits::move_selection({map, sel}, at(2, 2), true)) << stale.dump();
    EXPECT_FALSE(edits::rotate_selected({map, sel})) << stale.dump();
    EXPECT_FALSE(edits::duplicate_selected({map, sel})) << stale.dump();
    // Deleting comes last because it empties the selection, and the calls before it need the stale
    // one.
    EXPECT_FALSE(edits::delete_selected({map, sel})) << stale.dump();
    EXPECT_EQ(map, start);
    EXPECT_TRUE(sel.empty());  // deleting empties it whatever it named
  }
}

struct RotRow {
  Json rot;  // null: no "rot" key
  int want;
};
class Rotate : public testing::TestWithParam<RotRow> {};

// The turn goes up by one and wraps after 3. A missing key counts as 0, as does text that is no
// number, so both give 1. The text "2" is read as 2 and gives 3, and values outside the range wrap
// as well: 7 + 1 = 8 and -1 + 1 = 0 both end at 0.
TEST_P(Rotate, CyclesThroughFourQuarterTurns) {
  Json map = level(), sel = obj_sel(1, 1);
  // Index 7 is cell (1, 1), where the selected house stands.
  Json& o = map["objects"][7];
  if (GetParam().rot.is_null())
    o.erase("rot");
  else
    o["rot"] = GetParam().rot;
  EXPECT_TRUE(edits::rotate_selected({map, sel}));
  EXPECT_EQ(map["objects"][7]["rot"], GetParam().want);
  EXPECT_EQ(map["objects"][7]["tint"], "#102030");
}

INSTANTIATE_TEST_SUITE_P(Rows, Rotate,
                         testing::Values(RotRow{0, 1}, RotRow{1, 2}, RotRow{2, 3}, RotRow{3, 0}, RotRow{nullptr, 1},
                                         RotRow{7, 0}, RotRow{-1, 0}, RotRow{"2", 3}, RotRow{"x", 1}));

TEST(RotateSel, EntitiesAreNotRotated) {
  Json map = level(), sel = ent_sel("n1");
  const Json start = map;
  EXPECT_FALSE(edits::rotate_selected({map, sel}));
  EXPECT_EQ(map, start);
}

TEST(DeleteSel, RemovesTheObjectOrEveryEntityWithTheId) {
  Json map = level(), sel = obj_sel(1, 1);
  EXPECT_TRUE(edits::delete_selected({map, sel}));
  EXPECT_TRUE(cell(map, "objects", 1, 1).is_null());
  EXPECT_TRUE(sel.empty());
  // A second entity with the same id: deleting goes by id and must remove both, leaving only the
  // one named keep.
  map["entities"].push_back({{"id", "n1"}, {"x", 0}, {"y", 0}});
  map["entities"].push_back({{"id", "keep"}, {"x", 0}, {"y", 0}});
  sel = ent_sel("n1");
  EXPECT_TRUE(edits::delete_selected({map, sel}));
  ASSERT_EQ(map["entities"].size(), 1u);
  EXPECT_EQ(map["entities"][0]["id"], "keep");
}

// One starting cell with the cells blocked around it, and where the copy should land.
struct DupRow {
  const char* name;
  int x, y;
  std::vector<std::pair<int, int>> taken;  // cells holding objects besides the selected one
  int want_x, want_y;                      // -1: no copy
};
class DupObject : public testing::TestWithParam<DupRow> {};

TEST_P(DupObject, TriesRightBelowLeftAboveInThatOrder) {
  const DupRow& r = GetParam();
  Json map = level();
  // The level is emptied first, so only the cells listed in the row can be in the way.
  for (auto& o : map["objects"]) o = nullptr;
  map["objects"][size_t(r.y * 6 + r.x)] = {{"obj", "lamp"}, {"rot", 3}, {"tint", "#fff"}};
  for (auto [x, y] : r.taken) map["objects"][size_t(y * 6 + x)] = {{"obj", "rock"}};
  const Json start = map;
  Json sel = obj_sel(r.x, r.y);
  const bool made = edits::duplicate_selected({map, sel});
  EXPECT_EQ(made, r.want_x >= 0);
  if (!made) {
    EXPECT_EQ(map, start);
    EXPECT_EQ(sel, obj_sel(r.x, r.y));
    return;
  }
  // The copy carries obj and rot but not the tint, unlike a move, which takes unknown keys along.
  EXPECT_EQ(cell(map, "objects", r.want_x, r.want_y), (Json{{"obj", "lamp"}, {"rot", 3}}));
  EXPECT_EQ(sel, obj_sel(r.want_x, r.want_y));
  // Taking the copy out again must give back the starting map, which shows that the original kept
  // its tint and no other cell changed.
  map["objects"][size_t(r.want_y * 6 + r.want_x)] = nullptr;
  EXPECT_EQ(map, start);
}

// Cells off the level are passed over like taken ones. From the corner (5, 4), right and below do
// not exist, so the copy goes left to (4, 4); with that and (5, 3) both taken there is no copy.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, DupObject,
    testing::Values(DupRow{"right", 2, 2, {}, 3, 2}, DupRow{"below", 2, 2, {{3, 2}}, 2, 3},
                    DupRow{"left", 2, 2, {{3, 2}, {2, 3}}, 1, 2}, DupRow{"above", 2, 2, {{3, 2}, {2, 3}, {1, 2}}, 2, 1},
                    DupRow{"all_taken", 2, 2, {{3, 2}, {2, 3}, {1, 2}, {2, 1}}, -1, -1},
                    DupRow{"right_edge", 5, 0, {}, 5, 1}, DupRow{"corner", 5, 4, {}, 4, 4},
                    DupRow{"corner_taken", 5, 4, {{4, 4}, {5, 3}}, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The copy's x is one more than the original's, capped at the last column: 4.6 would give 5.6 and
// becomes 5. At x 5 the copy therefore lands on the original's own place.
TEST(DupEntity, CopiesEveryFieldOneCellRightWithinTheMap) {
  struct Row {
    double x, want;
  };
  for (Row r : {Row{3, 4}, Row{5, 5}, Row{4.6, 5}, Row{2.3, 3.3}, Row{-0.2, 0.8}}) {
    Json map = level(), sel = ent_sel("n1");
    map["entities"][0]["x"] = r.x;
    ASSERT_TRUE(edits::duplicate_selected({map, sel}));
    ASSERT_EQ(map["entities"].size(), 2u);
    // Held by value, so the id and x can be set back below without touching the map. What is left
    // must equal the original in every field.
    Json copy = map["entities"][1];
    EXPECT_NE(copy["id"], "n1");
    EXPECT_EQ(sel, (Json{{"kind", "entity"}, {"id", copy["id"]}}));
    EXPECT_DOUBLE_EQ(copy["x"].get<double>(), r.want) << r.x;
    copy["id"] = "n1";
    copy["x"] = r.x;
    EXPECT_EQ(copy, map["entities"][0]);
  }
}

// Everything else about the selection is valid; the kind alone makes the call refuse.
TEST(DupEntity, AHeroIsNeverDuplicated) {
  Json map = level(), sel = ent_sel("n1");
  map["entities"][0]["kind"] = "player";
  const Json start = map;
  EXPECT_FALSE(edits::duplicate_selected({map, sel}));
  EXPECT_EQ(map, start);
}
}  // namespace
