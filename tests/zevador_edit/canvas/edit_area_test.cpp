// The fill and the rectangle on small levels: what they change, what they leave, and undo key for key.
#include "zevador_edit/canvas/edits_area.h"

#include "edit_maps.h"

#include <gtest/gtest.h>

using namespace edit_maps;

namespace {
// A level whose ground is drawn by rows of letters: g grass, s sand, w water.
Json ground_of(const std::vector<const char*>& rows) {
  Json map = level(int(std::string(rows.front()).size()), int(rows.size()));
  size_t i = 0;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) map["ground"][i++] = *c == 's' ? "sand" : *c == 'w' ? "water" : "grass";
  return map;
}

std::string rows_of(const Json& map) {
  std::string out;
  const int w = map["w"];
  for (size_t i = 0; i < map["ground"].size(); ++i) {
    const Json& g = map["ground"][i];
    out += !g.is_string() ? '?' : g == "sand" ? 's' : g == "water" ? 'w' : g == "grass" ? 'g' : 'd';
    if (int(i) % w == w - 1) out += '/';
  }
  return out;
}

struct FillRow {
  const char* name;
  std::vector<const char*> before;
  int x, y;
  const char* tile;
  int changed;
  const char* after;  // rows joined by '/'
};

class Fill : public testing::TestWithParam<FillRow> {};

TEST_P(Fill, ChangesTheAreaJoinedBySidesAndUndoesKeyForKey) {
  const FillRow& r = GetParam();
  Json map = ground_of(r.before), sel = Json::object();
  const Json start = map;
  MapChange rec;
  EXPECT_EQ(edits::fill_ground({map, sel, &rec}, r.tile, r.x, r.y), r.changed);
  EXPECT_EQ(rows_of(map), r.after);
  EXPECT_EQ(map["objects"], start["objects"]);  // the ground only
  EXPECT_EQ(map["entities"], start["entities"]);
  EXPECT_EQ(rec.empty(), r.changed == 0);
  const Json done = map;
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
  ASSERT_TRUE(redo_change(map, rec));
  EXPECT_EQ(map.dump(), done.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Areas, Fill,
    testing::Values(
        // The sand pool stops at the grass around it; the sand touching it only at a corner stays.
        FillRow{"across_a_boundary", {"gggggg", "gssggg", "gssggs", "ggggsg", "gggggg"}, 1, 1, "water", 4,
                "gggggg/gwwggg/gwwggs/ggggsg/gggggg/"},
        // The grass around it is one area, reaching round the pool to every side.
        FillRow{"the_surrounding_area", {"gggggg", "gssggg", "gssggs", "ggggsg", "gggggg"}, 0, 0, "water", 24,
                "wwwwww/wsswww/wsswws/wwwwsw/wwwwww/"},
        FillRow{"an_already_filled_area", {"gggggg", "gssggg", "gssggg", "gggggg", "gggggg"}, 2, 2, "sand", 0,
                "gggggg/gssggg/gssggg/gggggg/gggggg/"},
        FillRow{"a_single_cell_walled_in", {"gsgggg", "sgsggg", "gsgggg", "gggggg", "gggggg"}, 1, 1, "water", 1,
                "gsgggg/swsggg/gsgggg/gggggg/gggggg/"},
        FillRow{"outside_the_map", {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}, 6, 0, "sand", 0,
                "gggggg/gggggg/gggggg/gggggg/gggggg/"},
        FillRow{"the_whole_level", {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}, 5, 4, "sand", 30,
                "ssssss/ssssss/ssssss/ssssss/ssssss/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fill, AnEntryThatOnlyReadsAsTheGroundIsFilledToo) {
  Json map = ground_of({"gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}), sel;
  map["ground"][0] = "5";
  map["ground"][1] = 5;  // drawn as the ground "5", as any text
  map["ground"][2] = Json::object();  // read as "", another ground
  const Json start = map;
  MapChange rec;
  EXPECT_EQ(edits::fill_ground({map, sel, &rec}, "sand", 0, 0), 2);
  EXPECT_EQ(map["ground"][0], "sand");
  EXPECT_EQ(map["ground"][1], "sand");
  EXPECT_EQ(map["ground"][2], Json::object());
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
}

TEST(Fill, ALevelWithoutCellListsIsFilledAsPaintingFillsIt) {
  Json map = level(4, 3), sel;
  map.erase("ground");
  map["objects"] = "broken";
  const Json start = map;
  MapChange rec;
  EXPECT_EQ(edits::fill_ground({map, sel, &rec, "meadow"}, "sand", 2, 1), 12);
  EXPECT_EQ(map["ground"], Json(std::vector<std::string>(12, "sand")));
  EXPECT_EQ(map["objects"], Json(std::vector<Json>(12, nullptr)));
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());  // the lists as they were, the broken one too
}

struct RectRow {
  const char* name;
  QPoint from, to;  // as the pointer dragged it
};

class Rectangle : public testing::TestWithParam<RectRow> {};

// The rectangle is the same whichever corner the drag starts from, and stops at the level's edge.
TEST_P(Rectangle, FillsTheCellsBetweenItsCornersInAnyDirection) {
  const RectRow& r = GetParam();
  Json map = ground_of({"gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}), sel = Json::object();
  const Json start = map;
  MapChange rec;
  const CellRect rect = CellRect::spanning(r.from, r.to);
  EXPECT_EQ(rect, (CellRect{1, 2, 4, 6}));
  EXPECT_EQ(edits::fill_rect({map, sel, &rec}, "sand", rect), 4 * 3);
  EXPECT_EQ(rows_of(map), "gggggg/gggggg/gssssg/gssssg/gssssg/");
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
}

INSTANTIATE_TEST_SUITE_P(Drags, Rectangle,
                         testing::Values(RectRow{"down_right", {1, 2}, {4, 6}}, RectRow{"up_left", {4, 6}, {1, 2}},
                                         RectRow{"down_left", {4, 2}, {1, 6}}, RectRow{"up_right", {1, 6}, {4, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rectangle, ClearingRemovesWhatStandsInsideAndNothingOutside) {
  Json map = level(), sel = {{"kind", "object"}, {"index", 7}};
  map["entities"].push_back({{"id", "n2"}, {"kind", "enemy"}, {"x", 0.6}, {"y", 1.4}});  // stands on (1, 1)
  map["entities"].push_back({{"id", "n3"}, {"kind", "item"}, {"x", 2.5}, {"y", 1}});     // rounds to (3, 1)
  map["objects"][size_t(4 * 6 + 5)] = {{"obj", "rock"}};
  const Json start = map;
  MapChange rec;
  EXPECT_EQ(edits::clear_rect({map, sel, &rec}, CellRect::spanning({0, 0}, {2, 3})), 2);  // the house and n2
  EXPECT_TRUE(cell(map, "objects", 1, 1).is_null());
  EXPECT_EQ(cell(map, "objects", 5, 4), (Json{{"obj", "rock"}}));
  ASSERT_EQ(map["entities"].size(), 2u);
  EXPECT_EQ(map["entities"][0]["id"], "n1");
  EXPECT_EQ(map["entities"][1]["id"], "n3");
  EXPECT_TRUE(sel.empty());
  EXPECT_EQ(map["ground"], start["ground"]);
  ASSERT_TRUE(undo_change(map, rec));
  EXPECT_EQ(map.dump(), start.dump());
  // Wholly outside the level it does nothing at all.
  MapChange none;
  EXPECT_EQ(edits::clear_rect({map, sel, &none}, CellRect::spanning({7, 0}, {9, 2})), 0);
  EXPECT_TRUE(none.empty());
}
}  // namespace
