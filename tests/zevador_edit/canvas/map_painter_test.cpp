#include "zevador_edit/canvas/map_painter.h"

#include "solid_art.h"
#include "zevador_edit/document/map_cells.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage paint(const MapScene& sc, MapArt& art, QSize size, bool cull = true) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  paint_map(p, sc, art, QSizeF(size), QRectF(QPointF(0, 0), QSizeF(size)), cull);
  p.end();
  return img;
}

MapScene scene(const Json& map, bool iso, double zoom = 1, QPointF cam = {}) {
  MapScene s;
  s.map = &map;
  s.proj = {iso, 128, 64, 160};
  s.zoom = zoom;
  s.cam = cam;
  s.default_tile = "grass";
  s.accent = QColor(255, 128, 0);  // not the editor's green: the painter must take the scene's
  return s;
}

// A busy level: two grounds, objects with every rotation, entities, a selection.
Json busy_map() {
  Json m = flat_map(12, 12);
  for (int i = 0; i < 144; ++i) {
    if (i % 5 == 0) m["ground"][size_t(i)] = "sand";
    if (i % 7 == 3) m["objects"][size_t(i)] = {{"obj", i % 2 ? "house" : "ghosty"}, {"rot", i % 4}};
  }
  for (int k = 0; k < 9; ++k) m["entities"].push_back({{"id", k}, {"x", k * 1.4}, {"y", 11 - k * 1.2}, {"sprite", "hero"}});
  return m;
}

// Where a point inside cell (x, y)'s ground face lands on a canvas of this size: the middle of a
// square, a quarter down an isometric diamond (its lower half lies under the next cells' rectangles).
QPoint cell_centre(const MapScene& sc, QSize size, int x, int y) {
  const MapSize s = map_size(*sc.map);
  const Projection& pr = sc.proj;
  const QPointF face = pr.iso ? QPointF(0, pr.tile_h / 4) : QPointF(pr.tile_w / 2, pr.tile_h / 2);
  const QPointF a = pr._to_screen(x, y) - pr._map_centre(s.w, s.h) + face;
  return (QPointF(size.width() / 2.0, size.height() / 2.0) + sc.cam + a * sc.zoom).toPoint();
}

// A 4 x 4 level of grass with sand on cell (1, 2): every cell on the canvas shows its own colour.
void expect_known_cells(MapScene sc, MapArt& art, QSize size, bool cull) {
  const Json map = [] {
    Json m = flat_map(4, 4);
    m["ground"][2 * 4 + 1] = "sand";
    return m;
  }();
  sc.map = &map;
  sc.sel = nullptr;
  sc.ghost = {};
  const QImage img = paint(sc, art, size, cull);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const QPoint at = cell_centre(sc, size, x, y);
      if (!img.rect().adjusted(1, 1, -1, -1).contains(at)) continue;
      const QColor want = x == 1 && y == 2 ? QColor(220, 200, 90) : QColor(40, 160, 60);
      EXPECT_EQ(img.pixelColor(at), want) << x << "," << y << " zoom " << sc.zoom;
    }
}

struct CullRow {
  bool iso;
  double zoom;
  QPointF cam;
};
class CullingEquivalence : public testing::TestWithParam<CullRow> {};

TEST_P(CullingEquivalence, CulledFrameEqualsFullFramePixelForPixel) {
  const CullRow& r = GetParam();
  SolidArt art;
  const Json map = busy_map();
  const Json sel = {{"kind", "object"}, {"index", 24}};
  MapScene sc = scene(map, r.iso, r.zoom, r.cam);
  sc.sel = &sel;
  sc.ghost = {PlacementGhost::Art::Object, "house"};
  sc.hover_cell = 30;
  const QImage culled = paint(sc, art, {320, 200}, true), full = paint(sc, art, {320, 200}, false);
  EXPECT_TRUE(culled == full);
  // Both could be wrong alike: what they draw is checked against the projection too.
  expect_known_cells(sc, art, {320, 200}, true);
  expect_known_cells(sc, art, {320, 200}, false);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CullingEquivalence,
    testing::Values(CullRow{true, 1, {0, 0}}, CullRow{true, 0.25, {0, 0}}, CullRow{true, 1.8, {130, -75}},
                    CullRow{true, 0.8, {-700, 300}}, CullRow{true, 1.8, {-1400, -900}}, CullRow{true, 0.37, {95, 211}},
                    CullRow{false, 1, {0, 0}}, CullRow{false, 0.25, {0, 0}}, CullRow{false, 1.8, {800, 400}},
                    CullRow{false, 0.8, {-300, 500}}, CullRow{false, 1.8, {5000, 0}}));

TEST(MapPainter, NoDrawableSizeShowsOnlyTheFill) {
  SolidArt art;
  for (const Json& map : {Json{{"w", 0}, {"h", 4}}, Json{{"w", 5}, {"h", -2}}, Json::object()}) {
    MapScene sc = scene(map, true);
    sc.ghost = {PlacementGhost::Art::Object, "house"};
    sc.hover_cell = 0;
    const QImage img = paint(sc, art, {64, 48});
    for (int y = 0; y < 48; y += 7)
      for (int x = 0; x < 64; x += 7) ASSERT_EQ(img.pixel(x, y), map_fill().rgb()) << jr::dump(map);
  }
}

TEST(MapPainter, OddRotationMirrorsTheObjectWithinItsRectangle) {
  SolidArt art;
  for (int rot : {0, 1, 2, 3}) {
    Json map = flat_map(1, 1, "none");
    map["objects"][0] = {{"obj", "house"}, {"rot", rot}};
    const QImage img = paint(scene(map, false), art, {400, 400});
    // Top-down 1x1 at zoom 1: the standing rect spans x 136..264, y 104..264.
    const QColor left = img.pixelColor(150, 200), right = img.pixelColor(250, 200);
    const bool mirrored = left.red() > 200;
    EXPECT_EQ(mirrored, rot % 2 == 1) << rot;
    EXPECT_NE(left, right);
  }
}

TEST(MapPainter, LaterEntriesCoverEarlierOnes) {
  SolidArt art;
  Json map = flat_map(8, 8, "none");
  map["objects"][3 * 8 + 3] = {{"obj", "house"}, {"rot", 0}};
  map["entities"] = {{{"id", "e"}, {"x", 2.3}, {"y", 4}, {"sprite", "hero"}}};
  MapScene sc = scene(map, true);
  sc.grid_on = false;
  const QImage img = paint(sc, art, {600, 600});
  // Where both rectangles overlap the entity (magenta) lies over the house.
  const QTransform t = view_transform(QSizeF(600, 600), {}, 1);
  const QPointF c = sc.proj._map_centre(8, 8);
  const QRectF house = t.mapRect(sc.proj._standing_rect(sc.proj._to_screen(3, 3) - c));
  const QRectF hero = t.mapRect(sc.proj._standing_rect(sc.proj._to_screen(2.3, 4) - c));
  const QPointF mid = (house & hero).center();
  EXPECT_EQ(img.pixelColor(mid.toPoint()), QColor(250, 0, 250));
}

// Sum of how much each pixel of a row moved from the fill towards ink: the stroke's width in pixels.
double coverage(const QImage& img, int y, int x0, int x1, QColor ink, double alpha) {
  const QColor bg = map_fill();
  double sum = 0;
  for (int x = x0; x < x1; ++x) {
    const QColor c = img.pixelColor(x, y);
    sum += (c.greenF() - bg.greenF()) / ((ink.greenF() - bg.greenF()) * alpha);
  }
  return sum;
}

class OutlineWidth : public testing::TestWithParam<double> {};

TEST_P(OutlineWidth, SelectionOutlineIsTwoCanvasPixelsAtAnyZoom) {
  SolidArt art;
  Json map = flat_map(1, 1, "none");
  map["objects"][0] = {{"obj", "invisible"}, {"rot", 0}};
  const Json sel = {{"kind", "object"}, {"index", 0}};
  MapScene sc = scene(map, false, GetParam());
  sc.grid_on = false;
  sc.sel = &sel;
  const QImage img = paint(sc, art, {500, 500});
  const QRectF r = view_transform(QSizeF(500, 500), {}, sc.zoom)
                       .mapRect(sc.proj._standing_rect(-sc.proj._map_centre(1, 1)).adjusted(-3, -3, 3, 3));
  const int y = int(r.center().y()), x = int(r.left());
  EXPECT_NEAR(coverage(img, y, x - 4, x + 5, sc.accent, 0.9), 2.0, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Zooms, OutlineWidth, testing::Values(0.25, 0.8, 1.8));

class GridWidth : public testing::TestWithParam<double> {};

TEST_P(GridWidth, GridLinesAreOneMapUnitWide) {
  SolidArt art;
  const Json map = flat_map(4, 4, "sand");
  const QImage img = paint(scene(map, false, GetParam()), art, {600, 600});
  // The vertical line x = 1 of a top-down 4x4 map lies at canvas x = 300 + zoom * (128 - 256);
  // the row between the horizontal lines 2 and 3 crosses no other line.
  const int x = int(300 - 128 * GetParam()), y = int(300 + 32 * GetParam());
  const QColor bg(220, 200, 90);  // the sand under the grid
  double sum = 0;
  for (int i = x - 4; i <= x + 4; ++i) sum += (bg.redF() - img.pixelColor(i, y).redF()) / (bg.redF() * 0.14);
  EXPECT_NEAR(sum, GetParam(), 0.12);
}

INSTANTIATE_TEST_SUITE_P(Zooms, GridWidth, testing::Values(0.25, 1.0, 1.8));

TEST(MapPainter, GhostShowsOnlyWithAPlacingGhostAndAHoveredCell) {
  SolidArt art;
  const Json map = flat_map(3, 3, "none");
  const PlacementGhost object{PlacementGhost::Art::Object, "ghosty"}, person{PlacementGhost::Art::Sprite, "hero"}, none;
  struct Row {
    const PlacementGhost* ghost;
    int hover;
    bool shows;
  };
  for (const Row& r : {Row{&object, 4, true}, Row{&person, 4, true}, Row{&none, 4, false}, Row{&object, -1, false}}) {
    MapScene sc = scene(map, false);
    sc.grid_on = false;
    sc.ghost = *r.ghost;
    sc.hover_cell = r.hover;
    const QImage img = paint(sc, art, {500, 500});
    // Cell (1, 1) of a 3x3 top-down map is centred, its standing rectangle spans y 122..282 at zoom 1.
    const QColor c = img.pixelColor(250, 230);
    EXPECT_EQ(c.rgb() != map_fill().rgb(), r.shows) << r.ghost->id << r.hover;
    if (r.shows) {
      EXPECT_LT(c.red(), 200);  // drawn at opacity 0.55, never opaque
    }
  }
}

TEST(MapPainter, IllFormedRecordsAreDrawnAsFarAsTheyGo) {
  SolidArt art;
  const std::vector<Json> maps = {
      {{"w", 4}, {"h", 4}},                                                       // no lists at all
      {{"w", 4}, {"h", 4}, {"ground", {"sand", 3, nullptr}}, {"objects", "x"}},  // short and ill-typed
      {{"w", "3"}, {"h", 2.9}, {"objects", {{{"obj", 5}}, {{"rot", 1}}, 7, {{"obj", "house"}, {"rot", "odd"}}}}},
      {{"w", 3}, {"h", 3}, {"entities", {1, "e", {{"x", "far"}, {"y", nullptr}}, {{"x", 1e300}, {"y", -1e300}}}}},
      {{"w", 1e12}, {"h", 1e12}},
      {{"w", 2}, {"h", 2}, {"entities", {{{"x", std::nan("")}, {"y", 1}, {"sprite", "hero"}}}}},
  };
  for (const Json& map : maps)
    for (bool iso : {true, false}) {
      const Json sel = {{"kind", "entity"}, {"id", 1}};
      MapScene sc = scene(map, iso, 0.5);
      sc.sel = &sel;
      const QImage culled = paint(sc, art, {200, 150}), full = paint(sc, art, {200, 150}, false);
      EXPECT_TRUE(culled == full) << jr::dump(map);
    }
  // What the short, ill-typed ground list draws: its text, nothing for ids no palette holds, the
  // default tile past its end.
  const Json& odd = maps[1];
  MapScene sc = scene(odd, true, 0.5);
  sc.grid_on = false;
  const QImage img = paint(sc, art, {200, 150});
  const QColor sand(220, 200, 90), grass(40, 160, 60);
  const std::pair<int, QColor> cells[] = {{0, sand}, {1, map_fill()}, {2, map_fill()}, {3, grass}, {5, grass}};
  for (const auto& [i, want] : cells)
    EXPECT_EQ(img.pixel(cell_centre(sc, {200, 150}, i % 4, i / 4)), want.rgb()) << "cell " << i;
}

TEST(MapPainter, IsometricGridOutlinesEveryCellOverAllTheGround) {
  SolidArt art;
  const Json map = flat_map(2, 2, "sand");
  MapScene sc = scene(map, true, 1);
  const QSize size(400, 300);
  const QImage img = paint(sc, art, size);
  // Darkest pixel of a short vertical run through a diamond edge at (ex, ey) in map units from the
  // anchor of cell (x, y).
  auto darkest = [&](int x, int y, double ex, double ey) {
    const QPoint c = cell_centre(sc, size, x, y) + QPointF(ex, ey - 16).toPoint();
    int least = 255;
    for (int dy = -3; dy <= 3; ++dy) least = std::min(least, img.pixelColor(c.x(), c.y() + dy).red());
    return least;
  };
  const int sand = 220;
  // Shared edges carry the outlines of both their cells, and none is covered by a later tile.
  const int shared = darkest(0, 0, 32, 48);   // between (0, 0) and (1, 0)
  const int outer = darkest(0, 0, -32, 16);   // the map's upper left edge
  EXPECT_LT(outer, sand);
  EXPECT_LT(shared, outer - 5);
  EXPECT_LT(darkest(1, 1, -32, 48), sand);  // the last cell's own lower left edge
  EXPECT_EQ(img.pixelColor(cell_centre(sc, size, 1, 1)).red(), sand);
}

TEST(MapPainter, MissingGroundDrawsTheDefaultTile) {
  SolidArt art;
  const Json map = {{"w", 1}, {"h", 1}};
  MapScene sc = scene(map, false);
  sc.grid_on = false;
  EXPECT_EQ(paint(sc, art, {200, 200}).pixelColor(100, 100), QColor(40, 160, 60));
}

TEST(MapPainter, PalettesWithoutPositiveSizesShowOnlyTheFill) {
  SolidArt art;
  const Json map = busy_map();
  for (Projection pr : {Projection{true, 0, 64, 160}, Projection{true, -128, 64, 160}, Projection{false, 128, 0, 160},
                        Projection{false, 128, 64, -80}, Projection{true, std::nan(""), 64, 160}}) {
    MapScene sc = scene(map, pr.iso, 0.6);
    sc.proj = pr;
    const QImage img = paint(sc, art, {160, 120});
    for (int y = 0; y < 120; y += 5)
      for (int x = 0; x < 160; x += 5) ASSERT_EQ(img.pixel(x, y), map_fill().rgb()) << pr.tile_w << " " << pr.tile_h;
  }
}

TEST(LevelBounds, IncludeWhatStandsAboveTheTopRow) {
  const Json map = flat_map(4, 3);
  const MapScene sc = scene(map, true);
  const QRectF b = level_bounds(sc);
  // The top corner of cell (0, 0) lies 96 + ... above the centre; objects stand 160 - 64 - 12 = 84 higher.
  const QPointF top = sc.proj._to_screen(0, 0) - sc.proj._map_centre(4, 3);
  EXPECT_DOUBLE_EQ(b.top(), top.y() + 64 - 160 + 12);
  EXPECT_DOUBLE_EQ(b.left(), (sc.proj._to_screen(0, 2) - sc.proj._map_centre(4, 3)).x() - 64);
  EXPECT_DOUBLE_EQ(b.width(), (4 + 3) * 64);
  EXPECT_DOUBLE_EQ(b.bottom(), (sc.proj._to_screen(3, 2) - sc.proj._map_centre(4, 3)).y() + 64 + 12);
  EXPECT_TRUE(level_bounds(scene(Json{{"w", 0}}, true)).isEmpty());
}
}  // namespace
