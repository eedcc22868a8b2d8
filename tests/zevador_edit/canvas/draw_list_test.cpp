/*
 * Checks the list that build_draw_list makes from a level: depth order in both projections, ties,
 * flips, selection marks, unknown ids and culling. The tests put objects and entities into a flat
 * map, wrap it in a MapScene and look at the entries that come back. Where pictures matter they
 * are compared by address with what the same SolidArt hands out. full_list applies no view, so the
 * culling test can use it as its reference.
 */
#include "zevador_edit/canvas/draw_list.h"

#include "solid_art.h"

#include <gtest/gtest.h>

namespace {
// The scene keeps pointers to map and sel, so both must outlive it.
MapScene scene_of(const Json& map, bool iso, const Json* sel = nullptr) {
  MapScene s;
  s.map = &map;
  s.proj = {iso, 128, 64, 160};
  s.sel = sel;
  return s;
}

// Works on its own copy of the map, so calls can be nested or chained. The cell index is
// row-major, y * w + x.
Json with_object(Json map, int x, int y, const char* obj, int rot = 0) {
  map["objects"][size_t(y * jr::whole(map, "w") + x)] = {{"obj", obj}, {"rot", rot}};
  return map;
}

// The entries point at pictures owned by art, so art has to outlive the returned list.
std::vector<DrawEntry> full_list(const Json& map, bool iso, SolidArt& art, const Json* sel = nullptr) {
  return build_draw_list(scene_of(map, iso, sel), art, CellWindow::all(map_size(map)), nullptr);
}

TEST(DrawList, EntityAtTwoPointThreeFourStandsInFrontOfObjectInCellThreeThree) {
  SolidArt art;
  Json map = with_object(flat_map(8, 8), 3, 3, "house");
  // In iso the entity's x + y is 6.3 and the house's is 6, so the entity is drawn later although
  // its x is smaller.
  map["entities"] = {{{"id", "e"}, {"x", 2.3}, {"y", 4}, {"sprite", "hero"}}};
  const auto list = full_list(map, true, art);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].texture, &art.object_art("house"));
  EXPECT_EQ(list[1].texture, &art.sprite_art("hero"));
  EXPECT_LT(list[0].depth, list[1].depth);
}

TEST(DrawList, DepthGrowsWithXPlusYInIsoAndWithYTopDown) {
  SolidArt art;
  Json map = flat_map(6, 6);
  // Read row by row these cells have x + y of 1, 5, 4, 3, 8, so the iso list comes out right only
  // if it is really sorted.
  for (auto [x, y] : {std::pair{5, 0}, {0, 3}, {2, 2}, {1, 0}, {4, 4}}) map = with_object(map, x, y, "house");
  std::vector<double> iso_depths, flat_depths;
  for (const DrawEntry& e : full_list(map, true, art)) iso_depths.push_back(e.depth);
  for (const DrawEntry& e : full_list(map, false, art)) flat_depths.push_back(e.depth);
  EXPECT_TRUE(std::is_sorted(iso_depths.begin(), iso_depths.end()));
  // iso x + y: 1, 3, 4, 5, 8 -> anchors y = (x + y) * 32 - centre
  const double c = 6 * 64 / 2.0;
  EXPECT_EQ(iso_depths, (std::vector<double>{32 - c, 96 - c, 128 - c, 160 - c, 256 - c}));
  // top-down rows 0, 0, 2, 3, 4
  EXPECT_EQ(flat_depths, (std::vector<double>{-192, -192, -64, 0, 64}));
}

TEST(DrawList, EqualDepthsKeepRowMajorOrderThenEntities) {
  SolidArt art;
  Json map = with_object(with_object(flat_map(4, 4), 2, 0, "house"), 0, 2, "ghosty");  // both x + y = 2
  // The entity's x + y is 2 as well, so all three tie and only the order of insertion can separate
  // them.
  map["entities"] = {{{"id", "e"}, {"x", 1}, {"y", 1}, {"sprite", "hero"}}};
  const auto list = full_list(map, true, art);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].texture, &art.object_art("house"));
  EXPECT_EQ(list[1].texture, &art.object_art("ghosty"));
  EXPECT_EQ(list[2].texture, &art.sprite_art("hero"));
}

TEST(DrawList, OddRotationFlipsAndSelectionIsMarked) {
  SolidArt art;
  Json map = flat_map(4, 1);
  // The map is one row high, so top-down all depths are equal and list[x] is the object in cell x,
  // with the two entities after them at 4 and 5.
  for (int x = 0; x < 4; ++x) map = with_object(map, x, 0, "house", x);
  map["entities"] = {{{"id", "p"}, {"x", 0}, {"y", 0}}, {{"id", "q"}, {"x", 1}, {"y", 0}}};
  const Json sel_obj = {{"kind", "object"}, {"index", 2}};
  auto list = full_list(map, false, art, &sel_obj);
  ASSERT_EQ(list.size(), 6u);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(list[size_t(x)].flip, x % 2 == 1) << x;
    EXPECT_EQ(list[size_t(x)].sel, x == 2) << x;
  }
  EXPECT_FALSE(list[4].flip);
  const Json sel_ent = {{"kind", "entity"}, {"id", "q"}};
  list = full_list(map, false, art, &sel_ent);
  EXPECT_FALSE(list[4].sel);
  EXPECT_TRUE(list[5].sel);
}

TEST(DrawList, UnknownObjectIdsDrawTheTransparentImage) {
  SolidArt art;
  const Json map = with_object(flat_map(3, 3), 1, 1, "no-such-object");
  // The unknown id still gives an entry; it is not dropped from the list.
  const auto list = full_list(map, true, art);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].texture, &art.blank());
}

TEST(DrawList, CulledListIsTheFullListWithoutWhatLiesOutsideInTheSameOrder) {
  SolidArt art;
  Json map = flat_map(30, 30);
  // Every seventh cell gets an object and the two kinds alternate, so a swapped pair of neighbours
  // shows up in the textures too.
  for (int i = 0; i < 900; i += 7) map = with_object(map, i % 30, i / 30, i % 2 ? "house" : "ghosty");
  for (int k = 0; k < 20; ++k) map["entities"].push_back({{"id", k}, {"x", k * 1.3}, {"y", 29 - k * 1.1}});
  for (bool iso : {true, false}) {
    const MapScene sc = scene_of(map, iso);
    const QRectF view(-400, -250, 700, 420);
    const auto culled = build_draw_list(sc, art, CellWindow::near(sc.proj, map_size(map), sc.proj.standing_extent(), view), &view);
    std::vector<DrawEntry> expected;
    for (const DrawEntry& e : full_list(map, iso, art))
      if (meets(sc.proj._standing_rect(e.point), view)) expected.push_back(e);
    ASSERT_EQ(culled.size(), expected.size()) << iso;
    // Guards against a view that catches next to nothing, where the comparison below would prove
    // little.
    ASSERT_GT(culled.size(), 5u);
    for (size_t i = 0; i < culled.size(); ++i) {
      EXPECT_EQ(culled[i].point, expected[i].point) << i;
      EXPECT_EQ(culled[i].texture, expected[i].texture) << i;
    }
  }
}
}  // namespace
