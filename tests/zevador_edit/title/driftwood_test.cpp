/*
 * Checks the driftwood look through tables of cases: where the start button lies, where the texts
 * stand, and which colours certain pixels have. The shared fixture supplies the case types and the
 * functions that render and compare, so most tests here are rows of numbers. Two further tests
 * cover the rounded corner of the pill and where the accent colour may appear.
 */
#include "look_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace look_test;

namespace {
const char* kLook = "driftwood";

class DriftwoodRect : public ::testing::TestWithParam<RectCase> {};
TEST_P(DriftwoodRect, StartRectangle) {
  EXPECT_EQ(title::preview_start_rect(kLook, GetParam().W, GetParam().H), GetParam().want);
}
// The left edge is 6 % of the width up to 56, the button's width 40 % of it up to 230, and the top
// 158 above the bottom. At 500 by 400 that gives 30, 200 and 242; a tiny canvas gives a negative
// top, which is kept.
INSTANTIATE_TEST_SUITE_P(Table, DriftwoodRect, ::testing::Values(
    RectCase{1000, 600, {56, 442, 230, 46}}, RectCase{934, 600, {56, 442, 230, 46}},
    RectCase{900, 600, {54, 442, 230, 46}}, RectCase{575, 400, {34.5, 242, 230, 46}},
    RectCase{500, 400, {30, 242, 200, 46}}, RectCase{10, 10, {0.6, -148, 4, 46}}));

class DriftwoodText : public ::testing::TestWithParam<TextCase> {};
TEST_P(DriftwoodText, Placement) { check_text(kLook, GetParam()); }
// Texts at the left are checked by their left edge, with NAN where a centre would stand. The start
// label is checked by its centre: 56 + 230 / 2 = 171, or 30 + 200 / 2 = 130 on the narrow button.
INSTANTIATE_TEST_SUITE_P(Table, DriftwoodText, ::testing::Values(
    TextCase{"eyebrow", 1000, 600, 0, Vary::Eyebrow, 280, 16, NAN, 56},
    TextCase{"title", 1000, 600, 0, Vary::Title, 332, 52, NAN, 56},
    TextCase{"subtitle", 1000, 600, 0, Vary::Subtitle, 362, 14, NAN, 56},
    TextCase{"start label", 1000, 600, 0, Vary::Start, 472, 15, 171},
    TextCase{"eyebrow follows a narrow button", 800, 400, 0, Vary::Eyebrow, 80, 16, NAN, 48},
    TextCase{"start label, narrow button", 500, 400, 0, Vary::Start, 272, 15, 130}));

// Sky, sand and grass colours of bands, worked out from the stops.
const QColor kBand3(255, 232, 192), kBand21(241, 183, 129), kBand22(168, 189, 130), kBand31(145, 172, 110);

class DriftwoodPixel : public ::testing::TestWithParam<PixelCase> {};
TEST_P(DriftwoodPixel, Colour) { check_pixel(kLook, GetParam()); }
// The two cloud rows look at one pixel at different times: bare sky at t 0, half-covered by white
// once the cloud has swayed over it. Rows with a mixed or computed colour allow a difference of 3.
INSTANTIATE_TEST_SUITE_P(Table, DriftwoodPixel, ::testing::Values(
    PixelCase{"first band", 1000, 600, 0, 2, 2, QColor(0xff, 0xed, 0xc9)},
    PixelCase{"sand just above the edge", 1000, 600, 0, 900, 360, kBand21, 3},
    PixelCase{"grass just below the edge", 1000, 600, 0, 900, 380, kBand22, 3},
    PixelCase{"sun core", 1000, 600, 0, 720, 84, QColor(0xff, 0xf7, 0xd9)},
    PixelCase{"sun rim", 1000, 600, 0, 764, 84, QColor(0xff, 0xce, 0x7a)},
    PixelCase{"sky left of cloud 1 at t 0", 1000, 600, 0, 490, 60, kBand3, 3},
    PixelCase{"cloud 1 swayed left at t 7.75", 1000, 600, 7.75, 490, 60, over(kBand3, QColor(255, 255, 255, 128)), 3},
    PixelCase{"start pill", 1000, 600, 0, 60, 465, QColor(0xe8, 0xa3, 0x3c)},
    PixelCase{"second pill", 1000, 600, 0, 60, 518, over(kBand31, QColor::fromRgbF(1.0, 0.98, 0.93, 0.75)), 3}));

TEST(Driftwood, PillCornerIsRound) {
  const QImage img = render(kLook, 1000, 600, 0);
  // The button starts at (56, 442), so this pixel lies inside its rectangle but outside the
  // rounded corner. The next one, in the same row but past the curve, must be filled.
  EXPECT_FALSE(near(img.pixelColor(57, 443), QColor(0xe8, 0xa3, 0x3c), 20));
  EXPECT_TRUE(near(img.pixelColor(80, 443), QColor(0xe8, 0xa3, 0x3c), 2));
}

TEST(Driftwood, AccentInEyebrowAndPillOnly) {
  // The areas follow the places tested above: the eyebrow's baseline at 280 falls in the first,
  // and the second is the left end of the start pill, clear of its label.
  EXPECT_TRUE(accent_shows(kLook, 1000, 600, 0, {56, 266, 200, 16}));
  EXPECT_TRUE(accent_shows(kLook, 1000, 600, 0, {60, 444, 20, 40}));
  EXPECT_FALSE(accent_shows(kLook, 1000, 600, 0, {56, 290, 600, 80}));   // title and subtitle
  EXPECT_FALSE(accent_shows(kLook, 1000, 600, 0, {56, 496, 230, 44}));   // second pill
}
}  // namespace
