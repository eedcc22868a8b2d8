/*
 * Pins one look with tables of cases for its start rectangle, text placement and pixel colours,
 * which shared fixture helpers check. Two single tests add the click area at a corner and the
 * places where the accent may appear. Times in the pixel table are chosen so that a moving part
 * stands at an extreme.
 */
#include "look_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace look_test;

namespace {
const char* kLook = "skybound";

class SkyboundRect : public ::testing::TestWithParam<RectCase> {};
TEST_P(SkyboundRect, StartRectangle) {
  const QRectF B = title::preview_start_rect(kLook, GetParam().W, GetParam().H);
  EXPECT_EQ(B, GetParam().want);
  // The square stays 112 px wide on each canvas in the table, even where it does not fit: at 50 by
  // 50 its left is 25 - 56 = -31 and its top 50 - 252 = -202.
  EXPECT_EQ(B.center(), GetParam().want.center());
}
INSTANTIATE_TEST_SUITE_P(Table, SkyboundRect, ::testing::Values(
    RectCase{1000, 600, {444, 348, 112, 112}}, RectCase{1280, 720, {584, 468, 112, 112}},
    RectCase{50, 50, {-31, -202, 112, 112}}));

// The round button is drawn as a circle, but the click keeps to the whole square.
TEST(Skybound, CornerOfTheSquareStillCounts) {
  const QRectF B = title::preview_start_rect(kLook, 1000, 600);
  EXPECT_EQ(B.center(), QPointF(500, 404));
  EXPECT_TRUE(title::inside(B, 446, 350));
  // The point lies about 76.4 px from the centre, beyond the 62.24 px taken here as the reach of
  // the drawing.
  EXPECT_GT(std::hypot(446 - 500, 350 - 404), 56 * 1.04 + 4);
}

class SkyboundText : public ::testing::TestWithParam<TextCase> {};
TEST_P(SkyboundText, Placement) { check_text(kLook, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, SkyboundText, ::testing::Values(
    TextCase{"eyebrow on the badge", 1000, 600, 0, Vary::Eyebrow, 73, 10, 500},
    TextCase{"title with its highlight", 1000, 600, 0, Vary::Title, 148, 54, 501, NAN, 2},
    TextCase{"subtitle", 1000, 600, 0, Vary::Subtitle, 176, 14, 500},
    TextCase{"start label under the button", 1000, 600, 0, Vary::Start, 486, 12, 500}));

// Backgrounds under the translucent samples. With 36 equal bands over 600 rows, row 48 falls in
// band 2 and row 404 in band 24.
const QColor kBand2(149, 210, 240), kBand24(210, 237, 248);

class SkyboundPixel : public ::testing::TestWithParam<PixelCase> {};
TEST_P(SkyboundPixel, Colour) { check_pixel(kLook, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, SkyboundPixel, ::testing::Values(
    PixelCase{"first band", 1000, 600, 0, 2, 2, QColor(0x8f, 0xd0, 0xef)},
    PixelCase{"ground strip over the hill", 1000, 600, 0, 5, 590, QColor(0x86, 0xbd, 0x64)},
    PixelCase{"left hill", 1000, 600, 0, 100, 500, QColor(0x7f, 0xb9, 0x5d)},
    PixelCase{"right hill", 1000, 600, 0, 900, 400, QColor(0x94, 0xcc, 0x70)},
    PixelCase{"round button", 1000, 600, 0, 470, 404, QColor(0xe8, 0xa3, 0x3c)},
    PixelCase{"ring at rest", 1000, 600, 0, 557, 404, over(kBand24, QColor::fromRgbF(1, 1, 1, 0.85)), 3},
    PixelCase{"button grown over the ring", 1000, 600, M_PI / 5.2, 557, 404, QColor(0xe8, 0xa3, 0x3c)},
    PixelCase{"sky beside cloud 1 at t 0", 1000, 600, 0, 470, 48, kBand2, 3},
    PixelCase{"cloud 1 swayed left at t 8.7", 1000, 600, (1.5 * M_PI - 2.1) / 0.3, 470, 48,
              over(kBand2, QColor::fromRgbF(1, 1, 1, 0.85)), 3}));

TEST(Skybound, AccentInBadgeAndButton) {
  EXPECT_TRUE(accent_shows(kLook, 1000, 600, 0, {355, 58, 10, 20}));   // badge, clear of the text
  EXPECT_TRUE(accent_shows(kLook, 1000, 600, 0, {460, 380, 20, 40}));  // round button
  EXPECT_FALSE(accent_shows(kLook, 1000, 600, 0, {0, 100, 1000, 90}));  // title and subtitle
}
}  // namespace
