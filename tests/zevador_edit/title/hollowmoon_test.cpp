/*
 * Pins down one look's layout, its twinkling star and the single place where the accent may
 * appear. The tables feed the shared render-and-measure checkers, while the accent test compares
 * two whole frames that differ in nothing but the accent colour.
 */
#include "look_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace look_test;

namespace {
const char* kLook = "hollowmoon";

class HollowMoonRect : public ::testing::TestWithParam<RectCase> {};
TEST_P(HollowMoonRect, StartRectangle) {
  EXPECT_EQ(title::preview_start_rect(kLook, GetParam().W, GetParam().H), GetParam().want);
}
// Centred, with the top at H - 92: 600 - 92 = 508, and 80 - 92 = -12 on the smallest canvas.
INSTANTIATE_TEST_SUITE_P(Table, HollowMoonRect, ::testing::Values(
    RectCase{1000, 600, {290, 508, 420, 40}}, RectCase{1280, 720, {430, 628, 420, 40}},
    RectCase{300, 80, {-60, -12, 420, 40}}));

class HollowMoonText : public ::testing::TestWithParam<TextCase> {};
TEST_P(HollowMoonText, Placement) { check_text(kLook, GetParam()); }
// The title sizes fit 0.024 W cut to whole pixels and then held to 15..26: 800 gives 19.2, so 19;
// 1200 gives 28.8, so 26; 400 gives 9.6, so 15.
INSTANTIATE_TEST_SUITE_P(Table, HollowMoonText, ::testing::Values(
    TextCase{"eyebrow", 1000, 600, 0, Vary::Eyebrow, 350, 10, 500},
    TextCase{"title", 1000, 600, 0, Vary::Title, 390, 24, 500},
    TextCase{"subtitle", 1000, 600, 0, Vary::Subtitle, 450, 13, 500},
    TextCase{"menu line led by the start label", 1000, 600, 0, Vary::Start, 534, 11, 500},
    // The title keeps to 15..26 pixels whatever the width; it does not follow the title scale.
    TextCase{"title at 625 wide", 625, 600, 0, Vary::Title, 390, 15, 312.5},
    TextCase{"title at 800 wide", 800, 600, 0, Vary::Title, 390, 19, 400},
    TextCase{"title at 1200 wide", 1200, 600, 0, Vary::Title, 390, 26, 600},
    TextCase{"title at 400 wide", 400, 600, 0, Vary::Title, 390, 15, 200}));

const QColor kBand5(6, 9, 19);

class HollowMoonPixel : public ::testing::TestWithParam<PixelCase> {};
TEST_P(HollowMoonPixel, Colour) { check_pixel(kLook, GetParam()); }
// Star 1's opacities fit 0.15 + 0.8 sin(1.4 t + 1.7): about 0.943 at t 0, and 0.15 at t = (pi -
// 1.7) / 1.4, where the sine reaches 0.
INSTANTIATE_TEST_SUITE_P(Table, HollowMoonPixel, ::testing::Values(
    PixelCase{"first band", 1000, 600, 0, 2, 2, QColor(0x04, 0x06, 0x0f)},
    PixelCase{"moon", 1000, 600, 0, 460, 105, QColor(0xe9, 0xee, 0xfb)},
    PixelCase{"halo beside the moon", 1000, 600, 0, 512, 108, QColor(0x9f, 0xab, 0xd8)},
    PixelCase{"star 1 bright at t 0", 1000, 600, 0, 220, 86, over(kBand5, QColor::fromRgbF(1, 1, 1, 0.943)), 3},
    PixelCase{"star 1 dim at t 1.03", 1000, 600, (M_PI - 1.7) / 1.4, 220, 86,
              over(kBand5, QColor::fromRgbF(1, 1, 1, 0.15)), 3}));

TEST(HollowMoon, AccentOnlyInTheMenuLine) {
  const QImage a = render(kLook, 1000, 600, 0, {}, Qt::red), b = render(kLook, 1000, 600, 0, {}, Qt::blue);
  const QRect box = diff_box(a, b);
  // Must come before the bounds: an empty box has its bottom at -1, which would pass the lower
  // limit.
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.top(), 508);
  EXPECT_LE(box.bottom(), 548);
}
}  // namespace
