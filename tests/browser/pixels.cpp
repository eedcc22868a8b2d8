#include "browser/pixels.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

namespace {
bool uniform(const QImage& img, int x, int y, int r) {
  const QRgb c = img.pixel(x, y);
  if (qAlpha(c) != 255) return false;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (img.pixel(x + dx, y + dy) != c) return false;
  return true;
}
}  // namespace

std::optional<Spot> solid_spot(const QImage& img, int radius) {
  std::optional<Spot> best;
  long best_d = 0;
  const int cx = img.width() / 2, cy = img.height() / 2;
  for (int y = radius; y < img.height() - radius; ++y)
    for (int x = radius; x < img.width() - radius; ++x) {
      const long d = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
      if ((best && d >= best_d) || !uniform(img, x, y, radius)) continue;
      best = Spot{{x, y}, QColor(img.pixel(x, y))};
      best_d = d;
    }
  return best;
}

QImage art_at(const QByteArray& art, QSize size) {
  QImage out(size, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QImage raster;
  if (raster.loadFromData(art, "PNG")) {
    p.drawImage(QRect(QPoint(0, 0), size), raster);
  } else {
    QSvgRenderer svg(art);
    svg.render(&p, QRectF(QPointF(0, 0), size));
  }
  return out;
}

bool near_colour(QColor a, QColor b, int tol) {
  return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
         std::abs(a.blue() - b.blue()) <= tol;
}
