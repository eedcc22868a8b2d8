/*
 * Adds ready-made levels to a document and checks that each becomes an independent, editable
 * level. A preset record wraps its level under "map"; _use_level_preset copies that map, gives it
 * a new id and makes it current, or refuses and leaves the document as it was. Blank levels from
 * _new_map join the same list through _append_map.
 */
#include "zevador_edit/document/level_preset.h"
#include "zevador_edit/document/map_cells.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The inner map's id, "ready", must not reach the document while the unknown key "zz" must, so
// both are here to be looked for.
Json village() {
  Json ground = Json::array(), objects = Json::array();
  for (int i = 0; i < 9; ++i) {
    ground.push_back("grass");
    objects.push_back(nullptr);
  }
  // Index 4 is row 1, column 1 of the 3 by 3 level: 1 * 3 + 1, the middle cell.
  objects[4] = {{"obj", "house"}, {"rot", 0}};
  return {{"id", "village"},
          {"name", "Village square"},
          {"map", {{"id", "ready"}, {"name", "Village square"}, {"w", 3}, {"h", 3}, {"ground", ground},
                   {"objects", objects}, {"entities", {{{"id", "e1"}, {"kind", "npc"}}}}, {"zz", {{"keep", 1}}}}}};
}

// The default tile, sand, differs from the village's grass, so a filled-in cell can be told from a
// copied one.
Document with_preset() {
  Document d;
  d.setup("g", {{"levelPresets", {village()}}, {"palette", {{"defaultTile", "sand"}}}});
  return d;
}
}  // namespace

TEST(LevelPreset, ReadyMadeThenBlankLevelGetNewDistinctIdsAndBecomeCurrent) {
  Document d = with_preset();
  const Json preset_before = d.level_presets[0];
  ASSERT_TRUE(document::_use_level_preset(d, d.level_presets[0]));
  EXPECT_EQ(d.map_i, 0);
  EXPECT_TRUE(d.dirty());
  ASSERT_TRUE(d._append_map(d._new_map("Level 2")));
  EXPECT_EQ(d.map_i, 1);
  ASSERT_TRUE(document::_use_level_preset(d, d.level_presets[0]));
  EXPECT_EQ(d.map_i, 2);

  std::set<std::string> ids;
  for (const Json& m : d.maps()) ids.insert(jr::str(m, "id"));
  // Two of the three levels come from one preset, so a set of three means that no id was used
  // twice.
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_FALSE(ids.count("ready"));
  EXPECT_EQ(d.def["startMap"], d.maps()[0]["id"]);
  EXPECT_EQ(d._map()["name"], "Village square");
  EXPECT_EQ(d.maps()[1]["ground"][0], "sand");

  // The copies are the preset's map with another id; editing one changes neither preset nor twin.
  Json same = d.maps()[0];
  // Putting the preset's id back makes the whole records comparable, unknown keys included.
  same["id"] = "ready";
  EXPECT_EQ(same, preset_before["map"]);
  d.maps()[0]["objects"][4]["rot"] = 3;
  d.maps()[0]["entities"].push_back({{"id", "e2"}});
  EXPECT_EQ(d.level_presets[0], preset_before);
  EXPECT_EQ(d.maps()[2]["objects"][4]["rot"], 0);
  EXPECT_EQ(preset_added_text(d.level_presets[0]), "Village square added. Everything in it is editable.");
  EXPECT_EQ(preset_added_text(Json::object()), "Level added. Everything in it is editable.");
}

// A refusal must not leave the document half changed, so the level list, the dirty state and
// startMap are all checked.
TEST(LevelPreset, MalformedPresetsAddNothing) {
  const char* presets[] = {
      "null", "\"village\"", "[1,2]", "{}", R"({"name":"x"})", R"({"map":"x"})", R"({"map":[1]})", R"({"map":{}})",
      R"({"map":{"name":"no size"}})", R"({"map":{"w":0,"h":4,"ground":[]}})", R"({"map":{"w":3,"h":-1}})",
      R"({"map":{"w":"wide","h":2}})", R"({"map":{"w":100000,"h":100000}})",
  };
  for (const char* text : presets) {
    SCOPED_TRACE(text);
    Document d = with_preset();
    EXPECT_FALSE(document::_use_level_preset(d, Json::parse(text)));
    EXPECT_FALSE(d._has_map());
    EXPECT_FALSE(d.dirty());
    EXPECT_FALSE(d.def.contains("startMap"));
  }
}

// Two by three gives six cells. The one ground cell given stays rock, the other five become sand,
// and the missing objects list becomes six nulls. The text "none" is no list, so an array replaces
// it.
TEST(LevelPreset, MissingOrShortCellListsAreFilledOutSoEveryCellIsEditable) {
  Document d = with_preset();
  const Json preset = Json::parse(R"({"map":{"w":2,"h":3,"ground":["rock"],"entities":"none"}})");
  ASSERT_TRUE(document::_use_level_preset(d, preset));
  const Json& m = d._map();
  ASSERT_EQ(m["ground"].size(), 6u);
  EXPECT_EQ(m["ground"][0], "rock");
  EXPECT_EQ(m["ground"][5], "sand");
  ASSERT_EQ(m["objects"].size(), 6u);
  EXPECT_TRUE(m["objects"][5].is_null());
  EXPECT_TRUE(m["entities"].is_array());
  // The filling out happens on the copy; the preset still has its single cell.
  EXPECT_EQ(preset["map"]["ground"].size(), 1u);
}
