/*
 * Checks one look's start rectangle, text placement, pixel colours and use of the accent against
 * tables of expected values. Text and pixel rows go to the shared checkers, which render the look
 * and measure the image. The expected numbers hold for the canvas size and time in each row, so a
 * change to the look's layout or motion has to be matched here.
 */
#include "look_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace look_test;

namespace {
const char* kLook = "emberfall";

class EmberfallRect : public ::testing::TestWithParam<RectCase> {};
TEST_P(EmberfallRect, StartRectangle) {
  EXPECT_EQ(title::preview_start_rect(kLook, GetParam().W, GetParam().H), GetParam().want);
}
// The rectangle is centred with its top at H - 214: at 1000x600 that is 500 - 160 = 340 and 600 -
// 214 = 386. A small canvas gives negative coordinates; nothing is clamped.
INSTANTIATE_TEST_SUITE_P(Table, EmberfallRect, ::testing::Values(
    RectCase{1000, 600, {340, 386, 320, 44}}, RectCase{1280, 720, {480, 506, 320, 44}},
    RectCase{200, 100, {-60, -114, 320, 44}}));

class EmberfallText : public ::testing::TestWithParam<TextCase> {};
TEST_P(EmberfallText, Placement) { check_text(kLook, GetParam()); }
// The title's baseline is 0.17 H plus the title scale plus 18, so 102 + 52 + 18 = 172 at 1000x600.
// The start label's NAN skips only the baseline check: its ink must still appear, centred on 500.
INSTANTIATE_TEST_SUITE_P(Table, EmberfallText, ::testing::Values(
    TextCase{"eyebrow", 1000, 600, 0, Vary::Eyebrow, 102, 12, 500},
    TextCase{"title", 1000, 600, 0, Vary::Title, 172, 59, 500},
    TextCase{"title above 64 pixels", 1280, 720, 0, Vary::Title, 0.17 * 720 + 60 + 18, 69, 640},
    TextCase{"title, small canvas", 640, 360, 0, Vary::Title, 0.17 * 360 + 0.052 * 640 + 18, 38, 320},
    TextCase{"subtitle never shows", 1000, 600, 0, Vary::Subtitle, 0, 0, NAN},
    TextCase{"start label between diamonds", 1000, 600, 0, Vary::Start, NAN, 0, 500}));

// The background colour of band i, worked out from the look's stops by hand.
QColor glow_over(double r, double g, double b) { return over(QColor::fromRgbF(r / 255, g / 255, b / 255), QColor::fromRgbF(1.0, 0.43, 0.16, 0.1)); }

class EmberfallPixel : public ::testing::TestWithParam<PixelCase> {};
TEST_P(EmberfallPixel, Colour) { check_pixel(kLook, GetParam()); }
// Ember 1 starts 61 above the bottom (y 539) and rises 37 a second, wrapping at 0.7 * 600 = 420.
// In the last row it has risen 369; 61 + 369 = 430 wraps to 10, hence y 590.
INSTANTIATE_TEST_SUITE_P(Table, EmberfallPixel, ::testing::Values(
    PixelCase{"first band", 1000, 600, 0, 2, 2, QColor(0x12, 0x0a, 0x0a)},
    PixelCase{"band 30 outside the glow", 1000, 600, 0, 5, 500, QColor(51, 21, 14), 3},
    PixelCase{"band 30 inside the glow", 1000, 600, 0, 500, 505, glow_over(51, 21.5, 13.8), 3},
    PixelCase{"ember 1 at t 0", 1000, 600, 0, 280, 539, QColor(0xff, 0xb1, 0x63)},
    PixelCase{"ember 1 gone at t 1", 1000, 600, 1, 280, 539, glow_over(53.8, 22.5, 14.7), 3},
    PixelCase{"ember 1 risen 37 at t 1", 1000, 600, 1, 280, 502, QColor(0xff, 0xb1, 0x63)},
    PixelCase{"ember 0, the pale one, at t 1", 1000, 600, 1, 310, 572, QColor(0xff, 0xd9, 0xa0)},
    PixelCase{"ember 1 wraps after rising 0.7 H", 1000, 600, (420 - 61 + 10) / 37.0, 280, 590, QColor(0xff, 0xb1, 0x63)}));

struct AccentCase { const char* what; QRect region; bool shows; };
void PrintTo(const AccentCase& c, std::ostream* os) { *os << c.what; }
class EmberfallAccent : public ::testing::TestWithParam<AccentCase> {};
TEST_P(EmberfallAccent, UsedWhereTold) {
  EXPECT_EQ(accent_shows(kLook, 1000, 600, 0, GetParam().region), GetParam().shows) << GetParam().what;
}
INSTANTIATE_TEST_SUITE_P(Table, EmberfallAccent, ::testing::Values(
    AccentCase{"eyebrow", {300, 88, 400, 16}, true},
    AccentCase{"title", {200, 120, 600, 54}, false},
    AccentCase{"left divider", {420, 196, 40, 4}, true},
    AccentCase{"gap beside the star", {486, 190, 5, 16}, false},
    AccentCase{"start label", {340, 400, 320, 18}, true},
    AccentCase{"menu", {300, 440, 400, 100}, false}));
}  // namespace
