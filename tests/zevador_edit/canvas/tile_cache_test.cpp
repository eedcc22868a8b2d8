#include "zevador_edit/canvas/tile_cache.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {
QImage two_tone() {
  QImage img(40, 20, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.fillRect(0, 0, 20, 20, Qt::red);
  p.fillRect(20, 0, 20, 20, Qt::blue);
  return img;
}

TEST(TileCache, ScalesMirrorsAndOutlinesOncePerLook) {
  TileCache cache;
  const QImage src = two_tone();
  TileLook look;
  look.size = QSize(20, 10);
  const QImage& a = cache.get(src, look);
  EXPECT_EQ(a.size(), QSize(20, 10));
  EXPECT_EQ(&a, &cache.get(src, look));  // made once
  EXPECT_EQ(a.pixelColor(2, 5), QColor(Qt::red));
  look.flip = true;
  EXPECT_EQ(cache.get(src, look).pixelColor(2, 5), QColor(Qt::blue));
  look.flip = false;
  look.grid = TileGrid::Square;
  const QImage& g = cache.get(src, look);
  EXPECT_NE(g.pixelColor(10, 0), a.pixelColor(10, 0));  // the outline darkens the edge
  EXPECT_EQ(g.pixelColor(5, 5), a.pixelColor(5, 5));    // and leaves the inside
  EXPECT_EQ(cache.size(), 3u);
}

TEST(TileCache, TrimKeepsWhatIsUsedAndFreesTheRestOnceLarge) {
  TileCache cache;
  const QImage src = two_tone();
  TileLook big;
  big.size = QSize(4000, 1100);  // about 17 MB a copy: four of them pass the keep limit
  for (int i = 0; i < 5; ++i) {
    big.size.rwidth() -= 1;
    cache.get(src, big);
  }
  cache.trim();  // all were used by this "frame"
  EXPECT_EQ(cache.size(), 5u);
  TileLook small;
  small.size = QSize(8, 8);
  cache.get(src, small);
  cache.trim();  // only the small one was used since
  EXPECT_EQ(cache.size(), 1u);
}
}  // namespace
