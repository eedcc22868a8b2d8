/*
 * Checks that a layer painted through kept_layer gives the same pixels as running its drawing
 * directly, both on the first call with a key and on a repeat. A second test shows that another
 * key gets its own drawing.
 */
#include "zevador_edit/title/kept_layer.h"

#include "zevador_edit/title/look.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace title;

namespace {
QImage canvas() {
  QImage img(300, 200, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(20, 10, 40));
  return img;
}

// The outer rays end at x -30 and 330, beyond the 300-wide layer, so cutting at its edges is
// tested too.
void rays(QPainter& p, const QColor& c) {
  for (int i = 0; i < 5; ++i) line(p, {60.0 * i, 40}, {150 + 90.0 * (i - 2), 200}, 1, c);
}

struct Shift { const char* what; double dx, dy; };
class KeptLayer : public ::testing::TestWithParam<Shift> {};

// Kept or drawn afresh, shifted by whole or part pixels, the layer paints what the drawing would.
TEST_P(KeptLayer, PaintsAsDrawnDirectly) {
  const QColor c = rgba(0.27, 0.89, 1.0, 0.3);
  QImage direct = canvas(), first = canvas(), again = canvas();
  for (QImage* img : {&direct, &first, &again}) {
    QPainter p(img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(GetParam().dx, GetParam().dy);
    if (img == &direct) {
      // Set after the translate, so the clip moves with the shift and matches the rectangle given
      // to kept_layer.
      p.setClipRect(QRect(0, 40, 300, 160));
      rays(p, c);
    } else {
      // The key holds the shift's name, so each row starts its own layer; first and again share
      // it, which makes the second call a repeat.
      kept_layer(p, QStringLiteral("test rays %1").arg(GetParam().what), QRect(0, 40, 300, 160),
                 [c](QPainter& q) { rays(q, c); });
    }
  }
  EXPECT_EQ(first, direct);
  EXPECT_EQ(again, direct);
}
INSTANTIATE_TEST_SUITE_P(Table, KeptLayer, ::testing::Values(
    Shift{"none", 0, 0}, Shift{"whole", 7, -3}, Shift{"part", 2.5, 0.25}));

TEST(KeptLayerKey, ANewKeyIsDrawnAfresh) {
  QImage red = canvas(), blue = canvas();
  for (QImage* img : {&red, &blue}) {
    QPainter p(img);
    const QColor c = img == &red ? QColor(Qt::red) : QColor(Qt::blue);
    // The colour is part of the key because the drawing depends on it; the rectangle is the same
    // both times.
    kept_layer(p, QStringLiteral("test key %1").arg(c.name()), QRect(0, 0, 300, 200),
               [c](QPainter& q) { q.fillRect(QRect(10, 10, 50, 50), c); });
  }
  EXPECT_EQ(red.pixelColor(30, 30), QColor(Qt::red));
  EXPECT_EQ(blue.pixelColor(30, 30), QColor(Qt::blue));
}
}  // namespace
