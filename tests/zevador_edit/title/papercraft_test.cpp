/*
 * Checks one title look in two ways. A recorded log of its draw calls gives exact baselines, font
 * sizes and ink colours, and a rendered image gives the blended pixels of the frames and the start
 * box. Both draw the same sample texts at time 0. The later tests shrink the canvas until frames
 * drop out, then call the bar-drawing helper directly.
 */
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/paint_log.h"
#include "zevador_edit/title/look_image.h"

#include <gtest/gtest.h>

using namespace title;
using namespace title_test;

namespace {
const QColor kAccent = hex("a34d2e");
const QString kId = QStringLiteral("papercraft");

Texts sample() { return texts_of("The Lantern Keepers", "A tale", "Find the lights.", "Begin"); }
}  // namespace

TEST(Papercraft, BaselinesAt1000By600) {
  EXPECT_EQ(preview_start_rect(kId, 1000, 600), QRectF(370, 408, 260, 48));
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  struct Row { const char* text; double y; int px; QColor ink; };
  // The eyebrow "A tale" is expected in capitals with a space put between all characters. The word
  // gap is itself a character, so it grows to three spaces: "A   T A L E".
  for (const Row& r : {Row{"\u2726   \u2726   \u2726", 120, 13, kAccent},
                       Row{"A   T A L E", 154, 10, rgba(0.43, 0.29, 0.18, 0.75)},
                       Row{"The Lantern Keepers", 216, 52, hex("4a3220")},
                       Row{"Find the lights.", 244, 15, rgba(0.29, 0.2, 0.13, 0.75)},
                       Row{"B E G I N", 439, 12, hex("fdf5e4")},
                       Row{"Continue        Options", 492, 14, rgba(0.29, 0.2, 0.13, 0.65)}}) {
    const auto found = log->texts(QString::fromUtf8(r.text));
    ASSERT_EQ(found.size(), 1u) << r.text;
    EXPECT_DOUBLE_EQ(found[0].at.y(), r.y) << r.text;
    EXPECT_EQ(found[0].px, r.px) << r.text;
    EXPECT_EQ(found[0].colour.rgba(), r.ink.rgba()) << r.text;
  }
}

TEST(Papercraft, PixelsShowBandFramesAndFramedBox) {
  const QImage img = render(kId, 1000, 600, 0, kAccent, sample());
  EXPECT_TRUE(near(at(img, 500, 1), hex("f6ecd7"), 0));
  // Taken left of both frames in the same row, so the expected blends below start from the
  // background that really lies under them.
  const QColor band = at(img, 10, 300);
  EXPECT_TRUE(near(at(img, 18, 300), over(band, rgba(0.43, 0.29, 0.18), 0.5)));   // outer frame, 2 wide
  EXPECT_TRUE(near(at(img, 22, 300), band));                                         // between the frames
  EXPECT_TRUE(near(at(img, 26, 300), over(band, rgba(0.43, 0.29, 0.18), 0.35)));  // inner frame, 1 wide
  const QRectF B = preview_start_rect(kId, 1000, 600);
  EXPECT_TRUE(near(at(img, B.x() + 1, B.center().y()), kAccent));
  EXPECT_TRUE(near(at(img, B.x() + 4, B.center().y()), hex("f4e8d0")));
  EXPECT_TRUE(near(at(img, B.x() + 8, B.center().y()), kAccent));
}

struct Small { int W, H; int frames; };
// Lets a failing case print as "52x600".
std::ostream& operator<<(std::ostream& os, const Small& s) { return os << s.W << "x" << s.H; }
class PapercraftSmall : public ::testing::TestWithParam<Small> {};

// A canvas too small for a frame draws none, rather than one turned inside out.
TEST_P(PapercraftSmall, DrawsOnlyTheFramesThatFit) {
  const auto log = logged(kId, GetParam().W, GetParam().H, 0, kAccent, sample());
  // Each frame is four filled bars, and the two frames differ only in alpha, so both colours are
  // counted. At 53 by 53 that makes 8 bars; at 52 by 600 it makes 4, as one short side is enough
  // to drop a frame.
  const size_t bars = log->fills(rgba(0.43, 0.29, 0.18, 0.5)).size() + log->fills(rgba(0.43, 0.29, 0.18, 0.35)).size();
  EXPECT_EQ(bars, 4u * GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Table, PapercraftSmall, ::testing::Values(
    Small{1000, 600, 2}, Small{53, 53, 2}, Small{52, 600, 1}, Small{40, 40, 1}, Small{37, 600, 0}, Small{1, 1, 0}));

TEST(OutlineBars, FramesTheRectangleOnceWithSquareCorners) {
  QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  outline_bars(p, QRectF(10, 10, 20, 20), 2, rgba(0, 0, 0, 0.5));
  p.end();
  const QColor half = over(Qt::white, Qt::black, 0.5);
  // A bar 2 wide straddles the edge: for the edge at 10 it covers pixels 9 and 10, for the edge at
  // 30 pixels 29 and 30. The first four points are corners, where a second coat of half black
  // would leave a quarter of the white instead of half.
  for (const QPointF& q : {QPointF(9, 9), QPointF(30, 9), QPointF(9, 30), QPointF(30, 30), QPointF(20, 10), QPointF(10, 20)})
    EXPECT_TRUE(near(at(img, q.x(), q.y()), half, 1)) << q.x() << "," << q.y();  // corners covered once, not twice
  EXPECT_TRUE(near(at(img, 20, 20), Qt::white, 0));
  EXPECT_TRUE(near(at(img, 8, 20), Qt::white, 0));
  EXPECT_TRUE(near(at(img, 12, 20), Qt::white, 0));
}
