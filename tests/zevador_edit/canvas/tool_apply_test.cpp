// What each tool does to a cell of the level, through the tool table.
#include "zevador_edit/canvas/tools.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
// Applies the tool a record names to cell (x, y), as a press or a stroke does.
bool apply(edits::EditTarget t, const Json& tool, int x, int y) { return canvas::tool_for(tool).apply(t, tool, x, y); }

struct ApplyRow {
  const char* name;
  Json tool;
  int x, y;
  bool done;
  const char* ground;   // the cell's ground afterwards (nullptr: the map is unchanged)
  Json object;          // the cell's object afterwards
  size_t entities;      // entities left
  bool sel_kept;
};

class Apply : public testing::TestWithParam<ApplyRow> {};

TEST_P(Apply, ChangesOnlyTheCellItNames) {
  const ApplyRow& r = GetParam();
  const Json start = level();
  Json map = start, sel = {{"kind", "entity"}, {"id", "n1"}};
  MapChange rec;
  EXPECT_EQ(apply({map, sel, &rec}, r.tool, r.x, r.y), r.done);
  if (!r.ground) {
    EXPECT_EQ(map, start);
    EXPECT_TRUE(rec.empty());
  } else {
    EXPECT_EQ(cell(map, "ground", r.x, r.y), r.ground);
    EXPECT_EQ(cell(map, "objects", r.x, r.y), r.object);
    // Every other cell is as it was.
    Json rest = map;
    rest["ground"][size_t(r.y * 6 + r.x)] = start["ground"][size_t(r.y * 6 + r.x)];
    rest["objects"][size_t(r.y * 6 + r.x)] = start["objects"][size_t(r.y * 6 + r.x)];
    rest["entities"] = start["entities"];
    EXPECT_EQ(rest, start);
  }
  EXPECT_EQ(map["entities"].size(), r.entities);
  EXPECT_EQ(sel.empty(), !r.sel_kept) << sel.dump();
}

const Json kGround = {{"mode", "ground"}, {"tile", "sand"}};
const Json kHouse = {{"mode", "object"}, {"obj", "well"}, {"rot", 0}};
const Json kErase = {{"mode", "erase"}};
const Json kHouseNoRot = {{"mode", "object"}, {"obj", "well"}};
const Json kHouseTextRot = {{"mode", "object"}, {"obj", "well"}, {"rot", "3"}};

INSTANTIATE_TEST_SUITE_P(
    Cells, Apply,
    testing::Values(
        ApplyRow{"paint", kGround, 2, 3, true, "sand", nullptr, 1, true},
        ApplyRow{"paint_under_object", kGround, 1, 1, true, "sand", {{"obj", "house"}, {"rot", 0}, {"tint", "#102030"}}, 1, true},
        ApplyRow{"place", kHouse, 4, 4, true, "grass", {{"obj", "well"}, {"rot", 0}}, 1, false},
        ApplyRow{"place_replaces", kHouse, 1, 1, true, "grass", {{"obj", "well"}, {"rot", 0}}, 1, false},
        ApplyRow{"place_without_rot", kHouseNoRot, 0, 0, true, "grass", {{"obj", "well"}, {"rot", 0}}, 1, false},
        ApplyRow{"place_text_rot", kHouseTextRot, 0, 0, true, "grass", {{"obj", "well"}, {"rot", 3}}, 1, false},
        ApplyRow{"erase_object", kErase, 1, 1, true, "grass", nullptr, 1, false},
        ApplyRow{"erase_entity", kErase, 3, 2, true, "grass", nullptr, 0, false},
        ApplyRow{"erase_empty", kErase, 5, 0, true, "grass", nullptr, 1, false},
        ApplyRow{"left_of_map", kGround, -1, 0, false, nullptr, nullptr, 1, true},
        ApplyRow{"above_map", kHouse, 0, -1, false, nullptr, nullptr, 1, true},
        ApplyRow{"right_of_map", kErase, 6, 0, false, nullptr, nullptr, 1, true},
        ApplyRow{"below_map", kGround, 0, 5, false, nullptr, nullptr, 1, true},
        ApplyRow{"far_away", kErase, 1 << 30, -(1 << 30), false, nullptr, nullptr, 1, true},
        ApplyRow{"move_tool", Json{{"mode", "move"}}, 2, 2, false, nullptr, nullptr, 1, true},
        ApplyRow{"no_tool", Json(), 2, 2, false, nullptr, nullptr, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounded positions, halves away from zero, decide what the bulldozer takes.
TEST(Bulldoze, TakesEntitiesWhoseRoundedPositionIsTheCell) {
  Json map = level(), sel;
  map["entities"] = Json::array({{{"id", "a"}, {"x", 2.5}, {"y", 1.6}},
                                 {{"id", "b"}, {"x", 2.49}, {"y", 2}},
                                 {{"id", "c"}, {"x", 3.4}, {"y", 1.5}},
                                 {{"id", "d"}, {"x", "3"}, {"y", 2}}});
  ASSERT_TRUE(apply({map, sel}, kErase, 3, 2));
  ASSERT_EQ(map["entities"].size(), 1u);
  EXPECT_EQ(map["entities"][0]["id"], "b");
}

TEST(ApplyLevels, LevelsThatCannotBeEditedStayAsTheyAre) {
  for (Json map : {Json(), Json("level"), Json::object(), Json{{"w", 0}, {"h", 4}}, Json{{"w", 3}, {"h", -1}},
                   Json{{"w", 1 << 20}, {"h", 1 << 20}}}) {
    const Json start = map;
    Json sel;
    EXPECT_FALSE(apply({map, sel}, kGround, 0, 0)) << start.dump();
    EXPECT_EQ(map, start);
  }
}

// A level whose whole padding would pass the room the save body has left grows only the list
// written, only up to the cell; past the room nothing changes and the change says why.
TEST(ApplyLevels, ALevelTooLargeToPadWholeGrowsOnlyUpToTheWrittenCell) {
  Json map = {{"id", "s"}, {"w", 100}, {"h", 100}, {"ground", Json::array({"sand"})}};
  Json sel;
  MapChange rec;
  int asked = 0;
  const RoomLeft room = [&asked] { ++asked; return int64_t(7) * 40; };  // forty entries of "dirt",
  ASSERT_TRUE(edits::paint_ground({map, sel, &rec, "dirt", room}, "mud", 5, 0));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(map["ground"], Json::array({"sand", "dirt", "dirt", "dirt", "dirt", "mud"}));
  EXPECT_FALSE(map.contains("objects")) << "only the written list grows";
  EXPECT_EQ(rec.text_growth, 5 * 7 - 1) << "five entries of \"dirt\", then one \"dirt\" became \"mud\"";
  ASSERT_TRUE(edits::paint_ground({map, sel, &rec, "dirt", room}, "mud", 2, 0));
  EXPECT_EQ(asked, 1) << "a cell the list holds asks nothing";
  MapChange far;
  EXPECT_FALSE(edits::paint_ground({map, sel, &far, "dirt", room}, "mud", 50, 0));
  EXPECT_TRUE(far.out_of_room);
  EXPECT_EQ(map["ground"].size(), 6u);
  Json copy = map;
  ASSERT_TRUE(undo_change(copy, rec));
  EXPECT_EQ(copy["ground"], Json::array({"sand"}));
  ASSERT_TRUE(redo_change(copy, rec));
  EXPECT_EQ(copy, map);
}

// A service level whose lists are short or missing is made whole before a cell is written.
TEST(ApplyLevels, ShortListsArePaddedBeforeTheCellIsWritten) {
  Json map = {{"id", "s"}, {"w", 3}, {"h", 2}, {"ground", Json::array({"sand"})}};
  Json sel;
  ASSERT_TRUE(apply({map, sel, nullptr, "dirt"}, kHouse, 2, 1));
  EXPECT_EQ(map["ground"], Json::array({"sand", "dirt", "dirt", "dirt", "dirt", "dirt"}));
  ASSERT_EQ(map["objects"].size(), 6u);
  EXPECT_EQ(map["objects"][5]["obj"], "well");
  EXPECT_FALSE(map.contains("entities"));
}
}  // namespace
