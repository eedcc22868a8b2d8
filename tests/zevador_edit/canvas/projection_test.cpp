/*
 * Checks the arithmetic that takes map coordinates to world pixels and on to the canvas, with
 * literal expected values. The projection cases share two fixtures that differ only in the iso
 * flag, so a differing result comes from the projection branch alone. Zoom limits and the view
 * transform are tested separately, without a projection.
 */
#include "zevador_edit/canvas/projection.h"

#include <gtest/gtest.h>

namespace {
const Projection kIso{true, 128, 64, 160};
const Projection kFlat{false, 128, 64, 160};

struct ScreenRow {
  bool iso;
  double x, y;
  QPointF want;
};

class ToScreen : public testing::TestWithParam<ScreenRow> {};

TEST_P(ToScreen, IsoStepsHalfATileAlongEachDiagonalAndTopDownScalesByTheTile) {
  const ScreenRow& r = GetParam();
  EXPECT_EQ((r.iso ? kIso : kFlat)._to_screen(r.x, r.y), r.want);
}

// In iso, x - y counts 64-pixel steps across and x + y counts 32-pixel steps down: (3, 2) gives
// (64, 160).
INSTANTIATE_TEST_SUITE_P(Rows, ToScreen,
                         testing::Values(ScreenRow{true, 0, 0, {0, 0}}, ScreenRow{true, 1, 0, {64, 32}},
                                         ScreenRow{true, 0, 1, {-64, 32}}, ScreenRow{true, 3, 2, {64, 160}},
                                         ScreenRow{true, 2.5, 0.5, {128, 96}}, ScreenRow{false, 0, 0, {0, 0}},
                                         ScreenRow{false, 3, 2, {384, 128}}, ScreenRow{false, 0.5, 1.5, {64, 96}}));

TEST(MapCentre, IsTheProjectionOfTheHalfSizeInIsoAndTheMiddleOfTheSquareTopDown) {
  EXPECT_EQ(kIso._map_centre(16, 16), QPointF(0, 512));
  EXPECT_EQ(kIso._map_centre(12, 7), QPointF(5 * 128 / 4.0, 19 * 64 / 4.0));
  // Halving 3 as an integer would give 1 and land on (64, 32) instead of (96, 48).
  EXPECT_EQ(kIso._map_centre(3, 0), kIso._to_screen(1.5, 0));  // real division
  EXPECT_EQ(kFlat._map_centre(16, 16), QPointF(1024, 512));
  EXPECT_EQ(kFlat._map_centre(5, 3), QPointF(320, 96));
}

TEST(Rects, GroundAndStandingRectanglesShareTheirBottomEdge) {
  const QPointF p(10, 20);
  // Iso rectangles start half a tile left of the anchor, 10 - 64 = -54, and reach 12 pixels below
  // the tile: 20 + 64 + 12 = 96.
  EXPECT_EQ(kIso._ground_rect(p), QRectF(-54, 20, 128, 76));
  EXPECT_EQ(kIso._standing_rect(p), QRectF(-54, 20 + 64 - 160 + 12, 128, 160));
  EXPECT_EQ(kIso._standing_rect(p).bottom(), kIso._ground_rect(p).bottom());
  EXPECT_EQ(kFlat._ground_rect(p), QRectF(10, 20, 128, 64));
  EXPECT_EQ(kFlat._standing_rect(p), QRectF(10, 20 + 64 - 160, 128, 160));
  EXPECT_EQ(kFlat._standing_rect(p).bottom(), kFlat._ground_rect(p).bottom());
}

TEST(Zoom, IsKeptInItsRange) {
  EXPECT_EQ(clamp_zoom(0.8), 0.8);
  EXPECT_EQ(clamp_zoom(0.1), ZOOM_MIN);
  EXPECT_EQ(clamp_zoom(5), ZOOM_MAX);
  // NaN fails every ordered comparison, so plain min/max limits may let it through.
  EXPECT_EQ(clamp_zoom(std::nan("")), ZOOM_START);
}

TEST(ViewTransform, PutsTheMapCentreAtTheCanvasCentreMovedByCam) {
  const QTransform t = view_transform(QSizeF(800, 600), QPointF(30, -20), 0.5);
  EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(430, 280));
  // Zoom scales the point but not cam: 400 + 30 + 100 * 0.5 = 480.
  EXPECT_EQ(t.map(QPointF(100, 40)), QPointF(480, 300));
}
}  // namespace
