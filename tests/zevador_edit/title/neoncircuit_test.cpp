/*
 * Checks one look's start rectangle, its texts, its colours under and between scanlines, and its
 * blinking start label. Time matters more here than the layout suggests: the label is the only
 * part allowed to show the accent, and it is hidden for part of each blink, so each label check
 * has to pick its moment.
 */
#include "look_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace look_test;

namespace {
const char* kLook = "neoncircuit";

class NeonRect : public ::testing::TestWithParam<RectCase> {};
TEST_P(NeonRect, StartRectangle) {
  EXPECT_EQ(title::preview_start_rect(kLook, GetParam().W, GetParam().H), GetParam().want);
}
// Centred, with the top at 0.58 H: 0.58 * 720 = 417.6, kept as a fraction.
INSTANTIATE_TEST_SUITE_P(Table, NeonRect, ::testing::Values(
    RectCase{1000, 600, {320, 348, 360, 46}}, RectCase{1280, 720, {460, 417.6, 360, 46}},
    RectCase{100, 50, {-130, 29, 360, 46}}));

class NeonText : public ::testing::TestWithParam<TextCase> {};
TEST_P(NeonText, Placement) { check_text(kLook, GetParam()); }
// The title's own baseline is 0.3 H plus the scale plus 19, which is 180 + 52 + 19 = 251. Its
// shadow makes the ink 3 wider, moving the centre by 1.5 to 501.5, and 3 taller, which the last
// column allows for.
INSTANTIATE_TEST_SUITE_P(Table, NeonText, ::testing::Values(
    TextCase{"eyebrow", 1000, 600, 0, Vary::Eyebrow, 180, 12, 500},
    // The shadow sits 3 lower and 3 further right, so the ink ends at its baseline, 251.
    TextCase{"title with shadow", 1000, 600, 0, Vary::Title, 251, 57, 501.5, NAN, 3},
    TextCase{"title above 64 pixels", 1280, 720, 0, Vary::Title, 0.3 * 720 + 60 + 19, 66, 641.5, NAN, 3},
    TextCase{"subtitle never shows", 1000, 600, 0, Vary::Subtitle, 0, 0, NAN},
    TextCase{"start label on at 0.5", 1000, 600, 0.5, Vary::Start, 380, 17, 500},
    TextCase{"start label off at 1.0", 1000, 600, 1.0, Vary::Start, 0, 0, NAN},
    TextCase{"start label on at 1.4", 1000, 600, 1.4, Vary::Start, 380, 17, 500},
    TextCase{"start label off at 0.72", 1000, 600, 0.72, Vary::Start, 0, 0, NAN}));

class NeonPixel : public ::testing::TestWithParam<PixelCase> {};
TEST_P(NeonPixel, Colour) { check_pixel(kLook, GetParam()); }
// With two dark rows in every four, rows 1 and 184 lie under a scanline and 2, 146, 383 and 390
// between them. Moving a sample by a row or two can therefore change the expected colour.
INSTANTIATE_TEST_SUITE_P(Table, NeonPixel, ::testing::Values(
    PixelCase{"first band between scanlines", 1000, 600, 0, 2, 2, QColor(0x07, 0x01, 0x1c)},
    PixelCase{"first band under a scanline", 1000, 600, 0, 2, 1, QColor(6, 1, 24)},
    PixelCase{"band 23 below the horizon", 1000, 600, 0, 30, 390, QColor(59, 14, 91), 3},
    PixelCase{"horizon line", 1000, 600, 0, 30, 383, QColor(186, 42, 127), 12},
    PixelCase{"sun core", 1000, 600, 0, 620, 146, QColor(0xff, 0xf3, 0xcd)},
    PixelCase{"sun outer ring", 1000, 600, 0, 673, 146, QColor(0xff, 0x2d, 0x95)},
    PixelCase{"star 0 dim at t 0", 1000, 600, 0, 310, 184, QColor(56, 46, 78), 3},
    PixelCase{"star 0 bright at t pi/4", 1000, 600, M_PI / 4, 310, 184, QColor(204, 204, 206), 3}));

TEST(NeonCircuit, AccentOnlyInTheStartLabel) {
  // At 0.5 the label is lit, so the accent must show. The wide comparison that follows covers rows
  // 0 to 359, above the label's letters.
  EXPECT_TRUE(accent_shows(kLook, 1000, 600, 0.5, {320, 360, 360, 24}));
  const QImage a = render(kLook, 1000, 600, 0.5, {}, Qt::red), b = render(kLook, 1000, 600, 0.5, {}, Qt::blue);
  EXPECT_TRUE(diff_box(a, b).intersected(QRect(0, 0, 1000, 360)).isEmpty());
  EXPECT_FALSE(accent_shows(kLook, 1000, 600, 1.0, {0, 0, 1000, 600}));  // label hidden
}
}  // namespace
