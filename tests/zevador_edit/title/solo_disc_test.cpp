/*
 * Compares solo_disc with Qt's own ellipse fill, pixel for pixel, over the same patterned
 * background. Both helpers set up their painters alike, so a difference can only come from how the
 * disc is drawn. A table covers edges and unsmoothed drawing, a seeded run covers many random
 * discs, and the last test covers those that solo_disc declines by returning false.
 */
#include "zevador_edit/title/solo_disc.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <random>

using title::solo_disc;

namespace {
// A busy background, so every blend shows.
QImage background() {
  QImage img(300, 240, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
  return img;
}

QImage direct(QPointF c, double r, const QColor& col, bool smooth) {
  QImage img = background();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, smooth);
  // The default pen would add an outline that solo_disc is not meant to match.
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawEllipse(c, r, r);
  return img;
}

QImage stamped(QPointF c, double r, const QColor& col, bool smooth, QPoint shift = {}) {
  QImage img = background();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, smooth);
  p.translate(shift);
  // Taking the shift off the centre cancels the translation: with {7, 30}, a disc at (100, 100) is
  // passed as (93, 70) and must land where the unshifted one does. A false result would mean that
  // nothing was drawn.
  EXPECT_TRUE(solo_disc(p, c - shift, r, col));
  return img;
}
}  // namespace

struct DiscCase { QPointF c; double r; double alpha; bool smooth; };
void PrintTo(const DiscCase& d, std::ostream* os) { *os << "r " << d.r << " at " << d.c.x() << "," << d.c.y(); }
class SoloDisc : public ::testing::TestWithParam<DiscCase> {};

TEST_P(SoloDisc, SamePixelsAsTheDirectFill) {
  const DiscCase& d = GetParam();
  const QColor col = QColor::fromRgbF(0.9f, 0.4f, 0.1f, float(d.alpha));
  EXPECT_TRUE(stamped(d.c, d.r, col, d.smooth) == direct(d.c, d.r, col, d.smooth));
  EXPECT_TRUE(stamped(d.c, d.r, col, d.smooth, {7, 30}) == direct(d.c, d.r, col, d.smooth)) << "shifted painter";
}

INSTANTIATE_TEST_SUITE_P(Table, SoloDisc, ::testing::Values(
    DiscCase{{100, 100}, 10, 0.5, true}, DiscCase{{100.5, 99.25}, 20.25, 0.85, true},
    DiscCase{{0.3, 120.7}, 40, 0.1, true},      // cut by the left edge
    DiscCase{{290.9, 230.1}, 62.24, 0.28, true},  // cut by two edges
    DiscCase{{150.125, 80.875}, 16.75, 0.85, false}));

TEST(SoloDiscMany, AnyCentreRadiusAndAlpha) {
  // The fixed seed repeats the same discs on each run, so a failing k can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 300; ++k) {
    const QPointF c(300 * u(rng), 240 * u(rng));
    const double r = 10 + 60 * u(rng);
    // Alpha stays between 0.02 and 0.98 because opaque discs are declined. The radius starts at 10
    // for the same reason, and every fourth disc is drawn without smoothing.
    const QColor col = QColor::fromRgbF(float(u(rng)), float(u(rng)), float(u(rng)), float(0.02 + 0.96 * u(rng)));
    ASSERT_TRUE(stamped(c, r, col, k % 4 != 0) == direct(c, r, col, k % 4 != 0)) << k;
  }
}

// Discs that gain nothing, and painters whose pixels a stamp cannot promise, are left to Qt.
TEST(SoloDiscLimits, LeavesOpaqueSmallAndScaledDiscs) {
  QImage img = background();
  QPainter p(&img);
  EXPECT_FALSE(solo_disc(p, {50, 50}, 20, QColor(10, 20, 30)));
  EXPECT_FALSE(solo_disc(p, {50, 50}, 9.5, QColor(10, 20, 30, 100)));
  p.translate(0.5, 0);
  EXPECT_FALSE(solo_disc(p, {50, 50}, 20, QColor(10, 20, 30, 100)));
  // Clears the half-pixel shift, which is refused by itself, so that the next refusal is down to
  // the scale alone.
  p.resetTransform();
  p.scale(2, 2);
  EXPECT_FALSE(solo_disc(p, {50, 50}, 20, QColor(10, 20, 30, 100)));
  p.end();
  // A declined disc must leave no trace: a caller that then draws it with Qt would otherwise blend
  // the translucent colour twice.
  EXPECT_TRUE(img == background());
}
