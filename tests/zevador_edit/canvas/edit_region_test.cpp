// Copying a region of a level, its clipboard text, and pasting it at each edge and onto another level.
#include "zevador_edit/canvas/region_clip.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
// The test level's cells (1, 1) to (3, 2): the house at its top-left, the npc n1 at (3, 2), sand below it.
Json region() {
  // The sand goes to index 2 * 6 + 3 = 15, which is cell (3, 2). The corners are passed with the
  // far one first, so every test using this region also relies on spanning accepting them in
  // either order.
  Json map = level();
  map["ground"][size_t(2 * 6 + 3)] = "sand";
  return edits::copy_region(map, CellRect::spanning({3, 2}, {1, 1}), "grass");
}

// Positions are stored relative to the copied rectangle: n1 at (3, 2) less the corner (1, 1) gives
// (2, 1). Lists run row by row at the region's own width, so the sand ends up at index 1 * 3 + 2 =
// 5.
TEST(CopyRegion, TakesTheCellsAndThePeopleStandingThereFromTheTopLeft) {
  const Json r = region();
  EXPECT_EQ(r["zodaroRegion"], 1);
  EXPECT_EQ(r["w"], 3);
  EXPECT_EQ(r["h"], 2);
  EXPECT_EQ(r["ground"], (Json{"grass", "grass", "grass", "grass", "grass", "sand"}));
  EXPECT_EQ(r["objects"][0], (Json{{"obj", "house"}, {"rot", 0}, {"tint", "#102030"}}));  // unknown keys go along
  ASSERT_EQ(r["entities"].size(), 1u);
  EXPECT_EQ(r["entities"][0]["x"], 2);
  EXPECT_EQ(r["entities"][0]["y"], 1);
  EXPECT_EQ(r["entities"][0]["mood"], (Json{{"calm", true}}));
  // A rectangle reaching off the level takes what lies on it; one wholly off takes nothing.
  EXPECT_EQ(edits::copy_region(level(), CellRect::spanning({-4, -4}, {0, 0}), "grass")["w"], 1);
  // The level's last column is 5, so a rectangle starting at column 6 has no cell in common with
  // it and the result is empty, not a region of width 0.
  EXPECT_TRUE(edits::copy_region(level(), CellRect::spanning({6, 0}, {8, 2}), "grass").empty());
}

// Expected outcome of one paste. The cells placed and left out add up to the region's 6, and
// things_out counts the house and the npc together.
struct PasteRow {
  const char* name;
  int x, y;  // where the region's top-left cell goes
  int cells, cells_out, things_out;
  int house_at;  // cell index of the pasted house, -1 when it was left out
  bool npc_placed;
};

class Paste : public testing::TestWithParam<PasteRow> {};

// At (-1, 1), for example, the region's first column is lost: 2 of 3 columns by 2 rows gives 4
// cells placed and 2 left out. The house would stand at (-1, 1) and is dropped, while the npc
// lands on (1, 2). The selection is emptied in every row, even when nothing was placed.
TEST_P(Paste, PlacesWhatFitsAndCountsWhatWasLeftOut) {
  const PasteRow& r = GetParam();
  Json map = level(), sel = {{"kind", "object"}, {"index", 7}};
  // The level has a house of its own at this cell, which would upset the count of houses below.
  map["objects"][size_t(1 * 6 + 1)] = nullptr;  // the house comes from the region only
  const Json start = map;
  MapChange rec;
  const edits::Pasted p = edits::paste_region({map, sel, &rec}, region(), r.x, r.y);
  EXPECT_EQ(p.cells, r.cells);
  EXPECT_EQ(p.cells_out, r.cells_out);
  EXPECT_EQ(p.things_out, r.things_out);
  EXPECT_TRUE(sel.empty());
  int houses = 0;
  for (size_t i = 0; i < map["objects"].size(); ++i)
    if (map["objects"][i].is_object()) {
      ++houses;
      // With one house expected at most, checking the index of each one found also catches a copy
      // in the wrong cell.
      EXPECT_EQ(int(i), r.house_at);
    }
  // The comparison yields 0 or 1, which is just the number of houses wanted.
  EXPECT_EQ(houses, r.house_at >= 0);
  // The level's own n1 is still there, so a pasted npc makes two and has to be the second.
  ASSERT_EQ(map["entities"].size(), r.npc_placed ? 2u : 1u);
  if (r.npc_placed) {
    EXPECT_NE(map["entities"][1]["id"], "n1");  // a new id
    EXPECT_EQ(map["entities"][1]["x"], r.x + 2);
  }
  // The record filled by the paste must be enough to take it back completely. Comparing the dumped
  // text also catches differences in how a value is written, such as 3 against 3.0.
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
}

// The level is 6 x 5; the region 3 x 2 with its house at (0, 0) and its npc at (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Edges, Paste,
    testing::Values(PasteRow{"inside", 2, 2, 6, 0, 0, 2 * 6 + 2, true},
                    PasteRow{"past_the_left_edge", -1, 1, 4, 2, 1, -1, true},
                    PasteRow{"past_the_top_edge", 1, -1, 3, 3, 1, -1, true},
                    PasteRow{"past_the_right_edge", 4, 0, 4, 2, 1, 4, false},
                    PasteRow{"past_the_bottom_edge", 0, 4, 3, 3, 1, 4 * 6, false},
                    PasteRow{"past_a_corner", 5, 4, 1, 5, 1, 4 * 6 + 5, false},
                    PasteRow{"wholly_off_the_level", 9, 9, 0, 6, 2, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole 6 x 5 level goes into a 9 x 7 one at (3, 2), where it fits exactly: 3 + 6 = 9 and 2 + 5
// = 7. All 30 cells are therefore placed, and the house moves from (1, 1) to (4, 3).
TEST(Paste, OntoAnotherLevelOfAnotherSizeWithItsOwnIds) {
  Json from = level();
  from["entities"].push_back({{"id", "h1"}, {"kind", "player"}, {"name", "Ada"}, {"x", 1}, {"y", 2}});
  const Json r = edits::copy_region(from, CellRect::spanning({0, 0}, {5, 4}), "grass");
  Json to = level(9, 7), sel;
  to["id"] = "other";
  // With the people removed, the two found later can only have come from the region, and there is
  // no hero that the pasted one could clash with.
  to["entities"] = Json::array();
  MapChange rec;
  const edits::Pasted p = edits::paste_region({to, sel, &rec}, r, 3, 2);
  EXPECT_EQ(p.cells, 30);
  EXPECT_EQ(p.heroes_turned, 0);  // the level had no hero: the pasted one is its hero
  EXPECT_EQ(cell(to, "objects", 4, 3)["obj"], "house");
  ASSERT_EQ(to["entities"].size(), 2u);
  EXPECT_EQ(to["entities"][1]["kind"], "player");
  EXPECT_EQ(to["entities"][1]["name"], "Ada");
  EXPECT_EQ(to["entities"][1]["x"], 4);
  // Ids are renewed even though this level holds neither of the old ones, so the copies do not
  // depend on a clash to get fresh ids.
  for (const Json& e : to["entities"]) EXPECT_TRUE(e["id"] != "n1" && e["id"] != "h1");
  EXPECT_EQ(p.things.size(), 2u + 1u);  // the house and the two people, to select afterwards
}

// A level keeps a single hero. When the target has one, the pasted hero is changed to an npc and
// counted in heroes_turned rather than being dropped or taking over.
TEST(Paste, AHeroIntoALevelWithAHeroComesAsAPerson) {
  Json from = level();
  from["entities"] = Json::array({{{"id", "h1"}, {"kind", "player"}, {"x", 0}, {"y", 0}}});
  const Json r = edits::copy_region(from, CellRect::spanning({0, 0}, {1, 1}), "grass");
  Json to = level(), sel;
  to["entities"].push_back({{"id", "mine"}, {"kind", "player"}, {"x", 5}, {"y", 4}});
  // No change record is passed here; pasting works without one.
  const edits::Pasted p = edits::paste_region({to, sel, nullptr}, r, 2, 2);
  EXPECT_EQ(p.heroes_turned, 1);
  int heroes = 0;
  // Each comparison adds 0 or 1, so the sum is the number of heroes in the level.
  for (const Json& e : to["entities"]) heroes += e["kind"] == "player";
  EXPECT_EQ(heroes, 1);
  EXPECT_EQ(to["entities"].back()["kind"], "npc");
  EXPECT_EQ(to["entities"][1]["id"], "mine");  // the level's own hero stays its hero
}

// A clipboard text and the reason it should be refused, with None for a text that is accepted.
struct ClipRow {
  const char* name;
  std::string text;
  edits::ClipRefusal refusal;
};

class ReadClip : public testing::TestWithParam<ClipRow> {};

// The clip pointer and the refusal must agree: there is a clip exactly when nothing was refused,
// so a caller may test either.
TEST_P(ReadClip, TakesOnlyAWholeRegion) {
  const edits::ClipRead r = edits::read_clip(QByteArray::fromStdString(GetParam().text));
  EXPECT_EQ(r.refusal, GetParam().refusal);
  EXPECT_EQ(r.clip != nullptr, GetParam().refusal == edits::ClipRefusal::None);
}

// Replaces one key of an otherwise valid region, so a refusal can only come from that key.
std::string with(const char* key, const Json& value) {
  Json r = region();
  r[key] = value;
  return r.dump();
}

// The rows change one thing at a time against a region of 3 x 2 cells. Its lists need 6 entries,
// so a ground list of one, or a width of 4096 over the same lists, is refused as damaged. An
// entity at x 7 lies outside the width of 3. Leaving out the entities is allowed. The last text is
// nothing but spaces and one byte over the limit, yet it counts as too large rather than damaged,
// so size takes precedence over content.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadClip,
    testing::Values(
        ClipRow{"a_copied_region", region().dump(), edits::ClipRefusal::None},
        ClipRow{"without_entities", [] { Json r = region(); r.erase("entities"); return r.dump(); }(),
                edits::ClipRefusal::None},
        ClipRow{"plain_words", "hello there", edits::ClipRefusal::Damaged},
        ClipRow{"cut_short", region().dump().substr(0, 40), edits::ClipRefusal::Damaged},
        ClipRow{"another_format", with("zodaroRegion", 2), edits::ClipRefusal::Damaged},
        ClipRow{"a_list", "[1, 2, 3]", edits::ClipRefusal::Damaged},
        ClipRow{"width_a_text", with("w", "3"), edits::ClipRefusal::Damaged},
        ClipRow{"too_many_cells_claimed", with("w", 4096), edits::ClipRefusal::Damaged},
        ClipRow{"a_size_past_any_level", with("h", int64_t(1) << 40), edits::ClipRefusal::Damaged},
        ClipRow{"a_ground_list_short", with("ground", Json{"grass"}), edits::ClipRefusal::Damaged},
        ClipRow{"a_ground_entry_a_record", with("ground", Json{"grass", "grass", Json::object(), "grass", "grass", "sand"}),
                edits::ClipRefusal::Damaged},
        ClipRow{"an_object_without_id", with("objects", Json{Json::object(), nullptr, nullptr, nullptr, nullptr, nullptr}),
                edits::ClipRefusal::Damaged},
        ClipRow{"an_id_of_a_thousand_letters", with("ground", Json{std::string(1000, 'g'), "grass", "grass", "grass", "grass", "sand"}),
                edits::ClipRefusal::Damaged},
        ClipRow{"an_entity_off_the_region", with("entities", Json::array({{{"x", 7}, {"y", 0}}})),
                edits::ClipRefusal::Damaged},
        ClipRow{"an_entity_without_a_place", with("entities", Json::array({{{"x", 1}}})), edits::ClipRefusal::Damaged},
        ClipRow{"too_many_entities", with("entities", Json(std::vector<Json>(4097, Json{{"x", 0}, {"y", 0}}))),
                edits::ClipRefusal::Damaged},
        ClipRow{"nested_past_any_depth", std::string(300, '[') + std::string(300, ']'), edits::ClipRefusal::Damaged},
        ClipRow{"larger_than_read", std::string(size_t(edits::kMaxClipBytes) + 1, ' '), edits::ClipRefusal::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
