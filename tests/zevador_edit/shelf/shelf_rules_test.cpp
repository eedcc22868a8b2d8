/*
 * Checks the rules that decide what the shelf shows by calling them directly, with no editor or
 * widgets. Most cases sit in a table: each gives a chip, a mode, whether there is a map and
 * whether there are people, and the row returned by shelf_row is flattened into a short string to
 * compare with the expected one. The remaining tests cover odd input, the chip list, the notes,
 * the categories and the ground column.
 */
#include "zevador_edit/shelf/shelf_rules.h"

#include <gtest/gtest.h>

namespace {
using Kind = ShelfItem::Kind;

// Covers both sides of the split: house, tree and crate belong to BUILD, chair and rock to BUY.
// Rock has no category and so falls under the default one. The expected rows list objects in the
// order written here, not sorted by id.
const Json kPalette = Json::parse(R"({"objects":{
  "house":{"name":"House","cat":"Buildings"}, "chair":{"cat":"Furniture"}, "rock":{"name":"Rock"},
  "tree":{"cat":"Nature"}, "crate":{"cat":"Dungeon"}}})");
// Only the second entry is from the store, so PURCHASED shows p:1, its index in the full list. The
// third has no sprite and is still listed.
const Json kPeople = Json::parse(R"([{"name":"Ada","kind":"player","sprite":"char:0:0:0:0"},
  {"name":"Bought","fromStore":true,"sprite":"img:9"}, {"name":"No sprite"}])");

// The row written as short words: o:<id>, p:<index>, gen, levels, store, note:<first word>.
std::string describe(const std::vector<ShelfItem>& row) {
  // Items are joined by single spaces. A note is cut to its first two words, followed by its least
  // width, as in "note:Pick a:360"; the rest of its wording can change without failing a case.
  std::string out;
  for (const ShelfItem& i : row) {
    if (!out.empty()) out += ' ';
    switch (i.kind) {
      case Kind::Levels: out += "levels"; break;
      case Kind::Store: out += "store"; break;
      case Kind::Gen: out += "gen"; break;
      case Kind::Object: out += "o:" + i.object_id; break;
      case Kind::Placeable: out += "p:" + std::to_string(i.placeable); break;
      case Kind::Note: out += "note:" + i.text.section(u' ', 0, 1).toStdString() + ":" + std::to_string(i.min_width); break;
    }
  }
  return out;
}

// When people is false the rule gets an empty list instead of kPeople; row is the expected text in
// the form describe() writes.
struct RowCase {
  const char* chip;
  ShelfMode mode;
  bool has_map;
  bool people;
  const char* row;
};
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.chip << (c.mode == ShelfMode::Build ? " build" : " buy") << (c.has_map ? " map" : " no map");
}
}  // namespace

class ShelfRow : public testing::TestWithParam<RowCase> {};

TEST_P(ShelfRow, FollowsTheChipModeAndMap) {
  const RowCase& c = GetParam();
  EXPECT_EQ(describe(shelf_row(c.chip, c.mode, c.has_map, kPalette, c.people ? kPeople : Json::array())), c.row);
}

// Without a map, ALL, LAUNCHER and MY ASSETS give way to the "Pick a" note, while PURCHASED,
// LEVELS, STORE and GENERATE still show their own items. ALL ends with the generate item in BUY
// but not in BUILD.
INSTANTIATE_TEST_SUITE_P(
    Chips, ShelfRow,
    testing::Values(RowCase{"all", ShelfMode::Build, true, true, "o:house o:tree o:crate p:0 p:1 p:2"},
                    RowCase{"all", ShelfMode::Buy, true, true, "o:chair o:rock p:0 p:1 p:2 gen"},
                    RowCase{"all", ShelfMode::Buy, true, false, "o:chair o:rock gen"},
                    RowCase{"launcher", ShelfMode::Build, true, true, "o:house o:tree o:crate"},
                    RowCase{"launcher", ShelfMode::Buy, true, true, "o:chair o:rock"},
                    RowCase{"mine", ShelfMode::Build, true, true, "p:0 p:1 p:2"},
                    RowCase{"mine", ShelfMode::Buy, true, false, "note:Nothing here:300"},
                    RowCase{"purch", ShelfMode::Build, false, true, "p:1"},
                    RowCase{"purch", ShelfMode::Buy, true, false, "note:Nothing bought:340"},
                    RowCase{"all", ShelfMode::Build, false, true, "note:Pick a:360"},
                    RowCase{"launcher", ShelfMode::Buy, false, true, "note:Pick a:360"},
                    RowCase{"mine", ShelfMode::Build, false, true, "note:Pick a:360"},
                    RowCase{"levels", ShelfMode::Build, false, true, "levels"},
                    RowCase{"store", ShelfMode::Buy, false, true, "store"},
                    RowCase{"gen", ShelfMode::Build, false, true, "gen"}));

// Farm and Platforming are both BUILD categories, so BUY has nothing left and the row is empty,
// without a note. A palette lacking objects and people that aren't a list also give an empty row.
TEST(ShelfRules, LauncherInBuyIsEmptyWhenEveryObjectBelongsToBuild) {
  const Json palette = Json::parse(R"({"objects":{"a":{"cat":"Farm"},"b":{"cat":"Platforming"}}})");
  EXPECT_TRUE(shelf_row("launcher", ShelfMode::Buy, true, palette, kPeople).empty());
  EXPECT_TRUE(shelf_row("all", ShelfMode::Build, true, Json::object(), "not a list").empty());
}

TEST(ShelfRules, ChipsNotesAndGroundColumn) {
  std::string order;
  // Writes each chip as label=id, with a star for an accented one, so a single comparison checks
  // order, labels, ids and accents.
  for (const Chip& c : CHIPS) order += std::string(c.label) + "=" + c.id + (c.accent ? "*" : "") + " ";
  EXPECT_EQ(order, "ALL=all LAUNCHER=launcher MY ASSETS=mine PURCHASED=purch KQ STORE=store LEVELS=levels ✦ GENERATE=gen* ");
  EXPECT_EQ(shelf_note(ShelfMode::Build), "Build · ground, nature and structures");
  EXPECT_EQ(shelf_note(ShelfMode::Buy), "Buy · furnishings, characters and decor");
  // An object without a category counts as Things, which is not a BUILD category. Matching is
  // case-sensitive: Farm is one, farm is not.
  EXPECT_EQ(object_cat(Json::object()), "Things");
  EXPECT_FALSE(is_build_cat("Things"));
  EXPECT_TRUE(is_build_cat("Farm"));
  EXPECT_FALSE(is_build_cat("farm"));

  // The column needs all three: BUILD mode, a map, and the ALL or LAUNCHER chip. Each false case
  // below changes just one of them.
  EXPECT_TRUE(shows_ground_column(ShelfMode::Build, "all", true));
  EXPECT_TRUE(shows_ground_column(ShelfMode::Build, "launcher", true));
  EXPECT_FALSE(shows_ground_column(ShelfMode::Build, "mine", true));
  EXPECT_FALSE(shows_ground_column(ShelfMode::Build, "all", false));
  EXPECT_FALSE(shows_ground_column(ShelfMode::Buy, "all", true));
  EXPECT_EQ(ground_column_title("top", "2d"), "PAINT LEVEL");
  EXPECT_EQ(ground_column_title("iso", "2d"), "PAINT GROUND");
  EXPECT_EQ(ground_column_title("top", "top"), "PAINT GROUND");
}
