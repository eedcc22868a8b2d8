// What the play page's script is given of a game: every stored value bounded and made plain.
#include "server/play_data.h"

#include <gtest/gtest.h>

namespace {
struct Bound {
  Json value;
  int64_t want;
};

TEST(PlayData, WholeNumbersAreClampedAndNonNumbersTakeTheDefault) {
  // A number written as text is read, so "12" gives 12, while true takes the default 10 and not 1.
  // A fraction loses its part after the point, 2.7 giving 2. 1e308 does not fit a 64-bit integer
  // and must still come out as 99.
  const Bound rows[] = {{5, 5},   {1e9, 99},       {-3, 1},        {"12", 12},    {"NaN", 10},
                        {true, 10}, {nullptr, 10}, {Json::array(), 10}, {2.7, 2}, {1e308, 99}};
  for (const Bound& r : rows) EXPECT_EQ(play::bounded(&r.value, 1, 99, 10), r.want) << r.value.dump();
  // A null pointer stands for a field that is absent.
  EXPECT_EQ(play::bounded(nullptr, 1, 99, 10), 10);
}

TEST(PlayData, ThingsOfALevelCarryTheirRulesBounded) {
  // A map of 4 by 3 cells whose things each break some rule or leave something out. The checks
  // below go by their order in this list.
  const Json def = {{"maps",
                     {{{"w", 4}, {"h", 3},
                       {"entities",
                        {{{"kind", "player"}, {"x", "NaN"}, {"y", 1e9}, {"hp", 1e9}, {"speed", -5}, {"sprite", "img:../x"}},
                         {{"kind", "player"}, {"sprite", "img:0123456789abcdef0123456789abcdef"}},
                         {{"kind", "npc"}, {"name", std::string(50, 'n')},
                          {"dialogue", {std::string(300, 'a'), 7, Json::object(), ""}}},
                         {{"kind", "enemy"}, {"behaviour", "dance"}, {"damage", "3"}, {"x", -2}, {"y", 1.4}},
                         {{"kind", "item"}, {"itemKind", "potion"}},
                         {{"kind", "item"}, {"itemKind", "potion"}, {"effect", "coin"}},
                         {{"kind", "<b>"}, {"sprite", "char:1:2:3:4"}},
                         {{"sprite", "whatever"}}}}}}}};
  const Json es = play_data(def, Json::object())["levels"][0]["entities"];
  // A thing with bad values is repaired, not dropped, so all eight are still there.
  ASSERT_EQ(es.size(), 8u);
  EXPECT_EQ(es[0]["x"], 0.0);
  // The map has 3 rows, so 1e9 is brought down to the last one, 2.
  EXPECT_EQ(es[0]["y"], 2.0) << "kept on the map";
  EXPECT_EQ(es[0]["hp"], 99);
  EXPECT_EQ(es[0]["speed"], 0);
  EXPECT_EQ(es[0]["sprite"], Json::object()) << "not an asset of ours";
  EXPECT_EQ(es[1]["kind"], "thing") << "one hero a level";
  EXPECT_EQ(es[1]["sprite"]["url"], "/api/asset/0123456789abcdef0123456789abcdef/0");
  EXPECT_EQ(es[2]["name"].get<std::string>().size(), 40u);
  // The first line is cut from 300 to 200 characters and the number 7 becomes text, while the
  // object and the empty string are left out.
  EXPECT_EQ(es[2]["dialogue"], Json({std::string(200, 'a'), "7"}));
  EXPECT_EQ(es[3]["behaviour"], "still");
  EXPECT_EQ(es[3]["damage"], 3);
  EXPECT_EQ(es[3]["x"], 0.0);
  // This enemy has no hp of its own and gets the default of 10.
  EXPECT_EQ(es[3]["hp"], 10);
  // A potion without an effect heals, while the next one keeps the effect it names.
  EXPECT_EQ(es[4]["effect"], "heal");
  EXPECT_EQ(es[5]["effect"], "coin");
  EXPECT_EQ(es[6]["kind"], "thing");
  EXPECT_EQ(es[6]["sprite"]["char"], "char:1:2:3:4");
  // A missing kind becomes npc, unlike the unknown kind just before, which becomes thing.
  EXPECT_EQ(es[7]["kind"], "npc");
  EXPECT_EQ(es[7]["name"], "Character");
  // The item's fields are filled in for every kind, even where they have no use.
  EXPECT_EQ(es[7]["itemKind"], "coin");
}

// A sprite that is neither a character nor an asset is the palette's picture of it, as the editor draws it.
TEST(PlayData, ThingsWithThePalettesOwnSpriteShowItsPicture) {
  // One small picture, one of 40000 characters that is too large to carry, and one that refers to
  // a stored asset by its id.
  const Json palette = {{"sprites",
                         {{"kit:coin", {{"name", "Coin"}, {"svg", "<svg id='coin'/>"}}},
                          {"kit:big", {{"svg", std::string(40000, ' ')}}},
                          {"kit:far", {{"svg", "t4:0123456789abcdef0123456789abcdef"}}}}}};
  const Json def = {{"maps",
                     {{{"w", 4}, {"h", 3},
                       {"entities",
                        {{{"kind", "item"}, {"sprite", "kit:coin"}},
                         {{"kind", "item"}, {"sprite", "kit:heart"}},
                         {{"kind", "item"}, {"sprite", "kit:big"}},
                         {{"kind", "item"}, {"sprite", "kit:far"}}}}}}}};
  const Json es = play_data(def, palette)["levels"][0]["entities"];
  ASSERT_EQ(es.size(), 4u);
  EXPECT_EQ(es[0]["sprite"], (Json{{"svg", "<svg id='coin'/>"}}));
  EXPECT_EQ(es[1]["sprite"], Json::object()) << "a sprite the palette lacks shows as the kind's disc";
  EXPECT_EQ(es[2]["sprite"], Json::object()) << "carried for every thing, a picture must be small";
  // A reference is turned into the asset's address, so the size limit on inline pictures does not
  // stand in its way.
  EXPECT_EQ(es[3]["sprite"], (Json{{"url", "/api/asset/0123456789abcdef0123456789abcdef/0"}}));
}

TEST(PlayData, LevelsKeepTheirCellsByIndexAndTooLargeOnesAreNotPlayed) {
  // Ground and objects are referred to by position below: grass is 0, sand is 1 and rock is 0.
  const Json palette = {{"tileW", 1e9}, {"tileH", "NaN"}, {"objectH", -4}, {"projection", "top"}, {"defaultTile", "sand"},
                        {"ground", {{"grass", {{"svg", "<svg/>"}}}, {"sand", {{"walk", false}, {"svg", "t4:zz"}}}}},
                        {"objects", {{"rock", {{"block", true}, {"svg", "data:image/png;base64,AA=="}}}}}};
  const Json def = {{"startMap", "b"},
                    {"maps",
                     {{{"id", "a"}, {"name", std::string(100, 'x')}, {"w", 3}, {"h", 1},
                       {"ground", {"sand", "lava", nullptr, "grass"}}, {"objects", {nullptr, {{"obj", "rock"}, {"rot", 3}}}}},
                      {{"id", "b"}, {"w", 1e9}, {"h", 1e9}},
                      {{"id", "b"}, {"w", -4}},
                      "not a map"}}};
  const Json d = play_data(def, palette);
  // The three sizes show the upper bound, the default for something that is not a number, and the
  // lower bound: 1e9 gives 512, "NaN" gives 64 and -4 gives 8.
  EXPECT_EQ(d["palette"]["tileW"], 512.0);
  EXPECT_EQ(d["palette"]["tileH"], 64.0);
  EXPECT_EQ(d["palette"]["objectH"], 8.0);
  EXPECT_EQ(d["palette"]["iso"], false);
  EXPECT_EQ(d["palette"]["defaultGround"], 1);
  EXPECT_EQ(d["palette"]["ground"][1], Json({{"art", Json::object()}, {"walk", false}})) << "no such asset";
  EXPECT_EQ(d["palette"]["objects"][0]["art"]["url"], "data:image/png;base64,AA==");
  // Of the four entries the text is left out, and the two broken maps keep their places so that
  // level indexes stay in order.
  ASSERT_EQ(d["levels"].size(), 3u);
  const Json& a = d["levels"][0];
  EXPECT_EQ(a["name"].get<std::string>().size(), 60u);
  // The map has 3 by 1 cells, so the fourth ground entry, grass, is cut off. Sand is 1, and both
  // the unknown lava and the empty cell are -1.
  EXPECT_EQ(a["ground"], Json({1, -1, -1})) << "one index a cell, -1 for what the palette lacks";
  // The rock lies in cell 1, is object 0 of the palette and blocks the way. Empty cells have no
  // entry, and the rotation is not passed on.
  EXPECT_EQ(a["objects"], Json({Json({1, 0, true})}));
  // A level that is too large is sent with a width of 0 and a mark, so no cells are laid out for
  // it. A negative width is not marked as large.
  EXPECT_EQ(d["levels"][1]["w"], 0);
  EXPECT_EQ(d["levels"][1]["large"], true);
  EXPECT_EQ(d["levels"][2]["large"], false);
  // Levels 1 and 2 both have the id b, and the earlier one wins.
  EXPECT_EQ(d["start"], 1) << "the first level with the start id";
}
}  // namespace
