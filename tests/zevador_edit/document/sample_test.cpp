/*
 * Loads the sample project with and without a level and pins down its contents, then checks the
 * form of its art.
 */
#include "sample/sample_project.h"
#include "zevador_edit/document/document.h"

#include <gtest/gtest.h>

// startMap is present but empty, since there is no level to start in.
TEST(Sample, WithoutLevelOpensEmpty) {
  Document d;
  d.setup("smoke-project", sample::_smoke_data(false));
  EXPECT_FALSE(d._has_map());
  EXPECT_EQ(d.def["startMap"], "");
  EXPECT_EQ(d.def["titleScreen"]["template"], "storybook");
  EXPECT_EQ(d.start_presets.size(), 10u);
  EXPECT_EQ(d.start_presets[9]["id"], "deepsea");
}

TEST(Sample, WithLevelHasTheHouseOnCellThreeThree) {
  Document d;
  d.setup("smoke-project", sample::_smoke_data(true));
  ASSERT_TRUE(d._has_map());
  Json& m = d._map();
  EXPECT_EQ(m["w"], 12);
  // Cells run row by row: row 3, column 3 of a level 12 wide is 3 * 12 + 3 = 39, the index used on
  // the preset below.
  EXPECT_EQ(m["objects"][3 * 12 + 3]["obj"], "house");
  int placed = 0;
  for (const Json& c : m["objects"]) placed += c.is_null() ? 0 : 1;
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(d.def["startMap"], "ready");
  // The level and the preset's map are two equal records, every cell alike.
  EXPECT_EQ(d.level_presets[0]["map"], m);
  EXPECT_EQ(d.level_presets[0]["map"]["objects"][39]["obj"], "house");
  // m refers into the document, so this renames the level in place, and the preset has to keep its
  // name.
  m["name"] = "Changed";
  EXPECT_EQ(d.level_presets[0]["map"]["name"], "Village square");
  auto keys = d.palette["objects"].items().begin();
  EXPECT_EQ(keys.key(), "house");
}

TEST(Sample, ArtIsSvgWithSizeAndNoViewBox) {
  for (const char* name : {"grass", "house", "chair"}) {
    const std::string svg = sample_svg(name);
    EXPECT_NE(svg.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    // Without a viewBox the drawing's size rests on its width and height attributes.
    EXPECT_EQ(svg.find("viewBox"), std::string::npos);
  }
  EXPECT_NE(sample_svg("grass").find("width=\"128\" height=\"76\""), std::string::npos);
}
