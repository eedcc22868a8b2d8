#include "zevador_edit/canvas/pick.h"

#include <gtest/gtest.h>

namespace {
const QSizeF kCanvas(1280, 720);
const MapSize k16{16, 16};

Projection proj(bool iso) { return {iso, 128, 64, 160}; }

// Canvas point of map coordinates (x, y): the drawing transform applied to the anchor.
QPointF canvas_of(const Projection& pr, MapSize s, QPointF cam, double zoom, double x, double y) {
  return view_transform(kCanvas, cam, zoom).map(pr._to_screen(x, y) - pr._map_centre(s.w, s.h));
}

struct CentreRow {
  bool iso;
  double zoom;
};
class CanvasCentre : public testing::TestWithParam<CentreRow> {};

TEST_P(CanvasCentre, PicksCellEightEightAtTheSharedCorner) {
  const PickResult r = canvas::pick_cell(proj(GetParam().iso), k16, kCanvas, {0, 0}, GetParam().zoom, {640, 360});
  EXPECT_EQ(r.x, 8);
  EXPECT_EQ(r.y, 8);
  EXPECT_DOUBLE_EQ(r.fx, 7.5);
  EXPECT_DOUBLE_EQ(r.fy, 7.5);
  EXPECT_TRUE(r.ok);
}

INSTANTIATE_TEST_SUITE_P(Zooms, CanvasCentre,
                         testing::Values(CentreRow{true, 0.25}, CentreRow{true, 0.8}, CentreRow{true, 1.8},
                                         CentreRow{false, 0.25}, CentreRow{false, 0.8}, CentreRow{false, 1.8}));

struct CellRow {
  bool iso;
  QPointF cam;
  double zoom;
};
class CellCentres : public testing::TestWithParam<CellRow> {};

// The centre of a cell's footprint is its anchor moved half a tile down (iso) or half a tile in (top-down).
TEST_P(CellCentres, PickBackTheirCellWithFractionsEqualToIt) {
  const CellRow& row = GetParam();
  const Projection pr = proj(row.iso);
  const MapSize s{7, 5};
  for (int y = -1; y <= s.h; ++y)
    for (int x = -1; x <= s.w; ++x) {
      const QPointF at = canvas_of(pr, s, row.cam, row.zoom, x + 0.5, y + 0.5);
      const PickResult r = canvas::pick_cell(pr, s, kCanvas, row.cam, row.zoom, at);
      EXPECT_EQ(r.x, x);
      EXPECT_EQ(r.y, y);
      EXPECT_NEAR(r.fx, x, 1e-9);
      EXPECT_NEAR(r.fy, y, 1e-9);
      EXPECT_EQ(r.ok, x >= 0 && y >= 0 && x < s.w && y < s.h) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CellCentres,
                         testing::Values(CellRow{true, {0, 0}, 0.8}, CellRow{true, {-137, 58}, 1.8},
                                         CellRow{true, {400, -300}, 0.25}, CellRow{false, {0, 0}, 0.8},
                                         CellRow{false, {-137, 58}, 1.8}, CellRow{false, {400, -300}, 0.25}));

struct EdgeRow {
  bool iso;
  QPointF pos;
  int x, y;
  bool ok;
};
class Edges : public testing::TestWithParam<EdgeRow> {};

TEST_P(Edges, BeyondTheMapStillNameTheCellButAreNotOk) {
  const EdgeRow& r = GetParam();
  const PickResult p = canvas::pick_cell(proj(r.iso), k16, kCanvas, {0, 0}, 1.0, r.pos);
  EXPECT_EQ(p.x, r.x);
  EXPECT_EQ(p.y, r.y);
  EXPECT_EQ(p.ok, r.ok);
}

// At zoom 1 the canvas centre is map point (0, 512) iso and (1024, 512) top-down.
INSTANTIATE_TEST_SUITE_P(
    Rows, Edges,
    testing::Values(
        // iso: the top corner of cell (0, 0) sits 512 above the centre; just below it is (0, 0).
        EdgeRow{true, {640, 360 - 512 + 2}, 0, 0, true}, EdgeRow{true, {640, 360 - 512 - 20}, -1, -1, false},
        // the corner shared by (0,0), (1,0), (0,1), (1,1) rounds halves away from zero: (1, 1)
        EdgeRow{true, {640, 360 - 512 + 64}, 1, 1, true},
        // far right: x grows past w
        EdgeRow{true, {640 + 16 * 64 + 40, 360}, 16, -1, false},
        // top-down: left of the map, above it, and the far corner
        EdgeRow{false, {640 - 1024 - 1, 360}, -1, 8, false}, EdgeRow{false, {640, 360 - 512 - 1}, 8, -1, false},
        EdgeRow{false, {640 + 1024, 360 + 512}, 16, 16, false},
        EdgeRow{false, {640 + 1024 - 0.01, 360 + 512 - 0.01}, 15, 15, true},
        // the exact corner of four cells takes the higher one with floor
        EdgeRow{false, {640 - 1024 + 128, 360 - 512 + 64}, 1, 1, true}));

TEST(Pick, EmptyMapSizeIsNeverOk) {
  EXPECT_FALSE(canvas::pick_cell(proj(true), {}, kCanvas, {0, 0}, 0.8, {640, 360}).ok);
  EXPECT_FALSE(canvas::pick_cell(proj(false), {}, kCanvas, {0, 0}, 0.8, {640, 360}).ok);
}
}  // namespace
