/*
 * Checks two drawing helpers: Aliased switches antialiasing off while it is in scope and then puts
 * the earlier setting back, and scaled_about_centre resizes a rectangle without moving its centre.
 */
#include "zevador_edit/title/look.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace title;

TEST(Aliased, TurnsSmoothingOffAndRestoresWhatWasSet) {
  QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  // Both settings are tried, since a helper that simply switched smoothing on at the end would
  // pass with true alone.
  for (const bool was : {true, false}) {
    p.setRenderHint(QPainter::Antialiasing, was);
    {
      Aliased crisp(p);
      EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
    }
    EXPECT_EQ(p.testRenderHint(QPainter::Antialiasing), was);
  }
}

TEST(ScaledAboutCentre, KeepsTheCentre) {
  const QRectF r = scaled_about_centre(QRectF(360, 360, 280, 56), 1.5);
  // The width grows by 140 and the height by 28, so the left edge moves by 70 and the top by 14.
  EXPECT_EQ(r, QRectF(290, 346, 420, 84));
  EXPECT_EQ(r.center(), QPointF(500, 388));
  EXPECT_EQ(scaled_about_centre(QRectF(10, 10, 0, 0), 2), QRectF(10, 10, 0, 0));
}
