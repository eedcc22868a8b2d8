/*
 * Reads most of this look from recorded draw calls, since slanted boxes, dashes and stripes can be
 * compared there by exact points and bounds. Rendered images cover what the log cannot show:
 * blending, and whether the title really appears on the canvas. The log keeps drawing order, and
 * several checks index into it by that order.
 */
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/paint_log.h"
#include "zevador_edit/title/look_image.h"

#include <gtest/gtest.h>

using namespace title;
using namespace title_test;

namespace {
const QColor kAccent = hex("e63946");
const QString kId = QStringLiteral("redline");

Texts sample() { return texts_of("Street Kings", "Season one", "Never on this screen", "Race"); }
}  // namespace

TEST(Redline, GeometryAt1000By600) {
  const QRectF B = preview_start_rect(kId, 1000, 600);
  EXPECT_EQ(B, QRectF(90, 384, 250, 48));
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  const auto titles = log->texts(QStringLiteral("STREET KINGS"));
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0].at, QPointF(95, 275));  // red shadow
  // The title comes second in the log, 5 px left of and above its shadow, so it is painted over
  // it.
  EXPECT_EQ(titles[1].at, QPointF(90, 270));
  EXPECT_EQ(titles[1].px, 59);
  EXPECT_EQ(titles[0].colour.rgba(), rgba(0.9, 0.22, 0.27, 0.55).rgba());
  // The options box Q = (356, 384, 170, 48), outlined through five points back to the first.
  const std::vector<QPointF> q = {{368, 384}, {526, 384}, {514, 432}, {356, 432}, {368, 384}};
  // The log stores a polyline as one stroke with its points in order, so the repeated first point
  // is part of the match. The slant is 12 px: the top edge starts at 356 + 12 and the bottom edge
  // ends at 526 - 12.
  bool found = false;
  for (const Drawn& d : log->items())
    if (d.kind == Drawn::Stroke && d.points == q) found = true;
  EXPECT_TRUE(found);
}

TEST(Redline, DashesAndKerbStripes) {
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  // The accent fills nine dashes between y = 290 and 296, then the start box.
  const auto accent = log->fills(kAccent);
  // Entries 0 to 8 are the dashes and entry 9 the start box, so drawing the box earlier would
  // break the indexes below.
  ASSERT_EQ(accent.size(), 10u);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(accent[k].bounds, QRectF(90 + 24 * k, 290, 17, 6)) << k;
  EXPECT_EQ(accent[9].points, (std::vector<QPointF>{{102, 384}, {340, 384}, {328, 432}, {90, 432}}));
  // Stripes 46 px apart, starting below the width plus 40, run from s = 0 to 1012 here, which
  // makes 23.
  EXPECT_EQ(log->fills(rgba(0.9, 0.22, 0.27, 0.5)).size(), 23u);
  EXPECT_EQ(logged(kId, 46, 100, 0, kAccent)->fills(rgba(0.9, 0.22, 0.27, 0.5)).size(), 2u);  // s = 0, 46 < 86
}

TEST(Redline, TextsAreUpperCasedAndSpaced) {
  const auto log = logged(kId, 1000, 600, 0, kAccent, sample());
  const auto eyebrow = log->texts(QStringLiteral("S E A S O N   O N E"));
  ASSERT_EQ(eyebrow.size(), 1u);
  EXPECT_EQ(eyebrow[0].at, QPointF(90, 204));
  EXPECT_EQ(eyebrow[0].colour.rgba(), kAccent.rgba());
  EXPECT_EQ(log->texts(QStringLiteral("\u25B6   R A C E")).size(), 1u);
  EXPECT_EQ(log->texts(QStringLiteral("O P T I O N S")).size(), 1u);
  EXPECT_EQ(log->texts(QStringLiteral("LAP RECORD")).size(), 1u);
  EXPECT_EQ(log->texts(QStringLiteral("01:24.309")).size(), 1u);
  EXPECT_FALSE(log->shows(QStringLiteral("Never")));  // this look never shows the subtitle
}

TEST(Redline, TitleShowsAtEveryWidth) {
  for (const int W : {500, 1000, 1280, 2000}) {
    const int H = W * 9 / 16;
    // Baseline of the title: at 1000 by 600 this is 204 + 52 + 14 = 270, the value the geometry
    // test expects.
    const double base = 0.34 * H + big_for(W) + 14;
    const QImage img = render(kId, W, H, 0, kAccent, sample());
    EXPECT_GT(count_near(img, int(base - big_for(W)), int(base), hex("f2f3f5")), 200) << W;
  }
}

TEST(Redline, UpperCasingFollowsUnicode) {
  Texts tx = sample();
  tx.eyebrow = QString::fromUtf8("straße");
  tx.title = QString::fromUtf8("ǆungla");
  const auto log = logged(kId, 1000, 600, 0, kAccent, tx);
  // Upper-casing may lengthen a text: the sharp s becomes two letters, which are then spaced like
  // any others. The digraph must become its full capital, not its title-case form. The title
  // counts twice because of its shadow.
  EXPECT_EQ(log->texts(QStringLiteral("S T R A S S E")).size(), 1u);
  EXPECT_EQ(log->texts(QString::fromUtf8("ǄUNGLA")).size(), 2u);
}

TEST(Redline, PixelsShowBandGlowAndStartBox) {
  const QImage img = render(kId, 1000, 600, 0, kAccent, sample());
  EXPECT_TRUE(near(at(img, 10, 1), hex("14161b"), 0));
  EXPECT_TRUE(near(at(img, 500, 1), over(hex("14161b"), rgba(0.9, 0.22, 0.27), 0.05), 1));  // under the glow
  const QRectF B = preview_start_rect(kId, 1000, 600);
  EXPECT_TRUE(near(at(img, B.x() + 30, B.y() + 10), kAccent));
  // The box slants right: its top-left corner is background, its bottom-left is box.
  EXPECT_FALSE(near(at(img, B.x() + 2, B.y() + 2), kAccent, 40));
  // The left edge runs from x 102 at the top to 90 at the bottom. Two pixels above the bottom it
  // is near 90.5, so the sample at 92 is inside.
  EXPECT_TRUE(near(at(img, B.x() + 2, B.bottom() - 2), kAccent, 40));
}
