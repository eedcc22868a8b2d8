// A selection of several things: made from clicks and rectangles, rotated, deleted, duplicated and
// dragged as one edit each, undone key for key.
#include "zevador_edit/canvas/edits_group.h"
#include "zevador_edit/canvas/selection.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
Json obj(int x, int y, int w = 6) { return {{"kind", "object"}, {"index", y * w + x}}; }
Json ent(const char* id) { return {{"kind", "entity"}, {"id", id}}; }
Json group(std::vector<Json> items) { return canvas::selection_of(items); }

// The test level with a second object, a hero and an item: house (1, 1), rock (2, 1), npc n1 at
// (3, 2), hero h at (0, 3), item c at (4.2, 3.9) standing on (4, 4).
Json busy_level() {
  Json map = level();
  map["objects"][size_t(1 * 6 + 2)] = {{"obj", "rock"}, {"rot", 3}};
  map["entities"].push_back({{"id", "h"}, {"kind", "player"}, {"x", 0}, {"y", 3}});
  map["entities"].push_back({{"id", "c"}, {"kind", "item"}, {"x", 4.2}, {"y", 3.9}});
  return map;
}

std::vector<std::string> ids(const Json& map) {
  std::vector<std::string> out;
  for (const Json& e : map["entities"]) out.push_back(jr::str(e, "id"));
  return out;
}

TEST(GroupSelection, IsOneThingOrSeveralAndShiftClicksToggle) {
  EXPECT_TRUE(group({}).empty());
  EXPECT_EQ(group({obj(1, 1)}), obj(1, 1));  // one thing is the plain selection record
  EXPECT_EQ(group({obj(1, 1), obj(1, 1), ent("n1")}), (Json{{"kind", "group"}, {"items", {obj(1, 1), ent("n1")}}}));
  Json sel = obj(1, 1);
  sel = canvas::toggled(sel, ent("n1"));
  EXPECT_TRUE(canvas::is_group(sel));
  EXPECT_TRUE(canvas::selection_holds(sel, ent("n1")));
  sel = canvas::toggled(sel, obj(1, 1));
  EXPECT_EQ(sel, ent("n1"));
  EXPECT_TRUE(canvas::toggled(sel, ent("n1")).empty());
}

TEST(GroupSelection, ARectangleTakesTheObjectsInsideAndTheEntitiesStandingThere) {
  const Json map = busy_level();
  EXPECT_EQ(edits::things_in(map, CellRect::spanning({4, 4}, {1, 1})),
            (std::vector<Json>{obj(1, 1), obj(2, 1), ent("n1"), ent("c")}));
  EXPECT_EQ(edits::things_in(map, CellRect::spanning({-3, 2}, {0, 9})), (std::vector<Json>{ent("h")}));
  EXPECT_TRUE(edits::things_in(map, CellRect::spanning({6, 0}, {9, 9})).empty());
}

struct GroupRow {
  const char* name;
  bool (*edit)(edits::EditTarget);
  std::vector<Json> sel;
  bool done;
  std::function<void(const Json& map, const Json& sel)> check;  // the level and selection afterwards
};

class GroupEdit : public testing::TestWithParam<GroupRow> {};

TEST_P(GroupEdit, ActsOnEveryThingAsOneEditAndUndoesKeyForKey) {
  const GroupRow& r = GetParam();
  Json map = busy_level(), sel = group(r.sel);
  const Json start = map;
  MapChange rec;
  EXPECT_EQ(r.edit({map, sel, &rec}), r.done);
  r.check(map, sel);
  if (!r.done) {
    EXPECT_EQ(map.dump(), start.dump());
    return;
  }
  const Json done = map;
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
  ASSERT_TRUE(redo_change(map, rec));
  EXPECT_EQ(map.dump(), done.dump());
}

const std::vector<Json> kTwoObjectsAndTwoPeople = {obj(1, 1), obj(2, 1), ent("n1"), ent("h")};

INSTANTIATE_TEST_SUITE_P(
    Edits, GroupEdit,
    testing::Values(
        GroupRow{"rotate_turns_every_object", edits::rotate_selected, kTwoObjectsAndTwoPeople, true,
                 [](const Json& m, const Json& sel) {
                   EXPECT_EQ(cell(m, "objects", 1, 1)["rot"], 1);
                   EXPECT_EQ(cell(m, "objects", 2, 1)["rot"], 0);  // 3 comes round to 0
                   EXPECT_EQ(m["entities"], busy_level()["entities"]);
                   EXPECT_TRUE(canvas::is_group(sel));
                 }},
        GroupRow{"rotate_of_people_only_does_nothing", edits::rotate_selected, {ent("n1"), ent("c")}, false,
                 [](const Json&, const Json&) {}},
        GroupRow{"delete_removes_all_of_it", edits::delete_selected, kTwoObjectsAndTwoPeople, true,
                 [](const Json& m, const Json& sel) {
                   EXPECT_TRUE(cell(m, "objects", 1, 1).is_null());
                   EXPECT_TRUE(cell(m, "objects", 2, 1).is_null());
                   EXPECT_EQ(ids(m), (std::vector<std::string>{"c"}));
                   EXPECT_TRUE(sel.empty());
                 }},
        GroupRow{"delete_skips_what_is_gone", edits::delete_selected, {obj(4, 4), ent("gone"), ent("c")}, true,
                 [](const Json& m, const Json&) { EXPECT_EQ(ids(m), (std::vector<std::string>{"n1", "h"})); }},
        // Two cells wide: the copy lands two cells to the right; the hero stays single.
        GroupRow{"duplicate_beside_itself", edits::duplicate_selected, {obj(1, 1), obj(2, 1), ent("h")}, true,
                 [](const Json& m, const Json& sel) {
                   EXPECT_EQ(cell(m, "objects", 3, 1)["obj"], "house");
                   EXPECT_EQ(cell(m, "objects", 4, 1)["obj"], "rock");
                   EXPECT_EQ(cell(m, "objects", 4, 1)["rot"], 3);
                   EXPECT_EQ(m["entities"].size(), 3u);  // no second hero
                   EXPECT_EQ(sel, group({obj(3, 1), obj(4, 1)}));
                 }},
        // n1 (3, 2) and c on (4, 4): two cells wide, three high. Right and below leave the level: left.
        GroupRow{"duplicate_to_the_left_at_the_edge", edits::duplicate_selected, {ent("n1"), ent("c")}, true,
                 [](const Json& m, const Json& sel) {
                   ASSERT_EQ(m["entities"].size(), 5u);
                   EXPECT_EQ(m["entities"][3]["x"], 1);
                   EXPECT_EQ(m["entities"][3]["y"], 2);
                   EXPECT_NE(m["entities"][3]["id"], "n1");
                   EXPECT_DOUBLE_EQ(m["entities"][4]["x"].get<double>(), 2.2);
                   EXPECT_TRUE(canvas::is_group(sel));
                 }},
        GroupRow{"duplicate_of_heroes_only_does_nothing", edits::duplicate_selected, {ent("h"), ent("gone")}, false,
                 [](const Json&, const Json&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupDrag, MovesEverythingByTheSameCellsOrWaits) {
  Json map = busy_level(), sel = group({obj(1, 1), obj(2, 1), ent("n1")});
  const Json start = map;
  MapChange rec;
  // One cell left: the rock moves onto the house's cell as the house leaves it.
  ASSERT_TRUE(edits::move_group({map, sel, &rec}, -1, 0));
  EXPECT_EQ(cell(map, "objects", 0, 1)["obj"], "house");
  EXPECT_EQ(cell(map, "objects", 1, 1)["obj"], "rock");
  EXPECT_TRUE(cell(map, "objects", 2, 1).is_null());
  EXPECT_EQ(map["entities"][0]["x"], 2);
  EXPECT_EQ(map["entities"][0]["mood"], (Json{{"calm", true}}));
  EXPECT_EQ(sel, group({obj(0, 1), obj(1, 1), ent("n1")}));
  // Another cell left would leave the level; a step onto the item's cell is fine, onto an object not.
  const Json moved = map;
  EXPECT_FALSE(edits::move_group({map, sel, &rec}, -1, 0));
  map["objects"][size_t(3 * 6 + 0)] = {{"obj", "tree"}};
  EXPECT_FALSE(edits::move_group({map, sel, &rec}, 0, 2));
  map["objects"][size_t(3 * 6 + 0)] = nullptr;
  EXPECT_EQ(map, moved);
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
}

TEST(GroupSelection, StillThereDropsWhatAnUndoTookAway) {
  Json map = busy_level();
  const Json sel = group({obj(1, 1), obj(4, 4), ent("n1"), ent("gone")});
  EXPECT_EQ(canvas::still_there(map, sel), group({obj(1, 1), ent("n1")}));
  map["entities"] = Json::array();
  EXPECT_EQ(canvas::still_there(map, sel), obj(1, 1));
}
}  // namespace
