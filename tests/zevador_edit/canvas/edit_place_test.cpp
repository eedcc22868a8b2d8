/*
 * Runs edits::place_person on small levels held as JSON and checks the entity it appends, the new
 * selection and the returned flags. Each case builds its own map and selection and hands both over
 * as references, so the results are read back from those same variables. Together the cases fix
 * which people a hero replaces, which fields a record holds, how a free position is limited, and
 * when a call must leave its inputs as they were.
 */
#include "zevador_edit/canvas/edits.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
const Json kHero = {{"kind", "player"}, {"refId", "c1"}, {"name", "Ada"}, {"sprite", "char:1:2:3:4"}, {"hp", 10}};

// Gives the keys in iteration order, so comparing the result with a list checks the order of the
// fields as well as which ones exist.
std::vector<std::string> keys(const Json& o) {
  std::vector<std::string> k;
  for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
  return k;
}

TEST(PlaceEntity, HeroReplacesTheLevelsHeroAndSendsTheToolBackToMove) {
  Json map = level(), sel;
  // Two heroes are already there, so the final size of 2 (n1 and the new hero) shows that every
  // earlier hero goes, not just the first one found.
  map["entities"].push_back({{"id", "old"}, {"kind", "player"}, {"x", 0}, {"y", 0}});
  map["entities"].push_back({{"id", "old2"}, {"kind", "player"}, {"x", 1}, {"y", 0}});
  const edits::Placed p = edits::place_person({map, sel}, kHero, at(2, 2), true);
  EXPECT_TRUE(p.done);
  EXPECT_TRUE(p.tool_to_move);
  ASSERT_EQ(map["entities"].size(), 2u);
  EXPECT_EQ(map["entities"][0]["id"], "n1");  // others stay, in order
  const Json& hero = map["entities"][1];
  EXPECT_EQ(hero["kind"], "player");
  EXPECT_FALSE(hero.contains("dialogue"));
  EXPECT_EQ(sel, (Json{{"kind", "entity"}, {"id", hero["id"]}}));
}

TEST(PlaceEntity, OtherPeopleKeepTheToolAndOnlyNpcsSpeak) {
  for (const char* kind : {"npc", "enemy", "item"}) {
    Json map = level(), sel;
    const edits::Placed p = edits::place_person({map, sel}, Json{{"kind", kind}}, at(4, 1), true);
    EXPECT_TRUE(p.done);
    EXPECT_FALSE(p.tool_to_move);
    const Json& e = map["entities"].back();
    EXPECT_EQ(e.contains("dialogue"), std::string(kind) == "npc") << kind;
    if (e.contains("dialogue")) {
      EXPECT_EQ(e["dialogue"], Json::array({"Hello!"}));
    }
  }
}

TEST(PlaceEntity, APersonWithLinesOfItsOwnKeepsThemOthersSayHello) {
  // A list is taken over only when it is non-empty and all text. One number among the lines drops
  // the whole list, and a bare string does not count as a list of one.
  const struct {
    Json lines;
    Json said;
  } rows[] = {
      {Json::array({"Hi.", "Bye."}), Json::array({"Hi.", "Bye."})},
      {Json::array(), Json::array({"Hello!"})},
      {Json::array({"Hi.", 7}), Json::array({"Hello!"})},
      {"Hi.", Json::array({"Hello!"})},
  };
  for (const auto& r : rows) {
    Json map = level(), sel;
    edits::place_person({map, sel}, Json{{"kind", "npc"}, {"dialogue", r.lines}}, at(4, 1), true);
    EXPECT_EQ(map["entities"].back()["dialogue"], r.said) << r.lines.dump();
  }
}

TEST(PlaceEntity, RecordHoldsTheFieldsInOrderWithDefaults) {
  Json map = level(), sel;
  // The svg key must not reach the record, and speed and effect come in the opposite order from
  // the one expected, so the output order cannot follow the input.
  const Json person = {{"effect", "heal"}, {"speed", 5}, {"svg", "<svg/>"}, {"behaviour", "wander"}};
  edits::place_person({map, sel}, person, at(4, 1), true);
  const Json& e = map["entities"].back();
  EXPECT_EQ(keys(e), (std::vector<std::string>{"id", "kind", "refId", "sprite", "name", "x", "y", "behaviour",
                                               "speed", "effect", "dialogue"}));
  EXPECT_EQ(e["kind"], "npc");
  EXPECT_EQ(e["refId"], "");
  EXPECT_EQ(e["name"], "Character");
  // A snapped position is stored as a whole number, not as 4.0.
  EXPECT_TRUE(e["x"].is_number_integer());
  EXPECT_EQ(e["x"], 4);
  EXPECT_EQ(e["y"], 1);
  EXPECT_FALSE(e["id"].get<std::string>().empty());
}

// One pick: the cell x, the free position fx inside it, and the x that should be stored.
struct SnapRow {
  int x;
  double fx;
  bool snap;
  double want;
};
class Snapping : public testing::TestWithParam<SnapRow> {};

TEST_P(Snapping, HoldsTheFreePositionWithinAThirdOfTheCell) {
  const SnapRow& r = GetParam();
  Json map = level(), sel;
  edits::place_person({map, sel}, Json{{"kind", "enemy"}}, at(r.x, 2, r.fx, 2.1), r.snap);
  EXPECT_DOUBLE_EQ(map["entities"].back()["x"].get<double>(), r.want);
  EXPECT_DOUBLE_EQ(map["entities"].back()["y"].get<double>(), r.snap ? 2 : 2.1);
}

INSTANTIATE_TEST_SUITE_P(Rows, Snapping,
                         testing::Values(SnapRow{4, 4.45, false, 4.3}, SnapRow{4, 3.9, false, 3.9},
                                         SnapRow{4, 3.5, false, 3.7}, SnapRow{0, -0.45, false, -0.3},
                                         SnapRow{4, 4.45, true, 4}, SnapRow{4, std::nan(""), false, 4}));

TEST(PlaceEntity, ALevelWithoutEntitiesGetsAList) {
  // The null entry stands for a missing key; the other two put a value of the wrong type there,
  // which a list must replace.
  for (Json missing : {Json(), Json("x"), Json::object()}) {
    Json map = level(), sel;
    if (missing.is_null())
      map.erase("entities");
    else
      map["entities"] = missing;
    EXPECT_TRUE(edits::place_person({map, sel}, kHero, at(1, 1), true).done);
    ASSERT_TRUE(map["entities"].is_array());
    EXPECT_EQ(map["entities"].size(), 1u);
  }
}

TEST(PlaceEntity, OutsideTheMapOrWithoutALevelNothingHappens) {
  // The level is 6 x 5, so each pick is one step past an edge. The selection is filled beforehand
  // so that clearing it would show.
  for (const PickResult& p : {at(-1, 0), at(6, 0), at(0, 5), at(0, -1)}) {
    Json map = level(), sel = {{"kind", "object"}, {"index", 7}};
    const Json start = map;
    EXPECT_FALSE(edits::place_person({map, sel}, kHero, p, true).done);
    EXPECT_EQ(map, start);
    EXPECT_EQ(sel["index"], 7);
  }
  Json none = Json::object(), sel;
  EXPECT_FALSE(edits::place_person({none, sel}, kHero, at(0, 0), true).done);
  EXPECT_EQ(none, Json::object());
}
}  // namespace
