/*
 * Finds points of solid colour in pictures and draws art at a given size, so that a test can
 * compare a page's screenshot with the art it should show. Points well inside one colour are used
 * because blended edge pixels depend on the renderer.
 */
#include "browser/pixels.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>

namespace {
// The caller keeps x and y at least r pixels away from each edge, as nothing is checked here.
bool uniform(const QImage& img, int x, int y, int r) {
  const QRgb c = img.pixel(x, y);
  if (qAlpha(c) != 255) return false;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (img.pixel(x + dx, y + dy) != c) return false;
  return true;
}
}  // namespace

std::vector<Spot> solid_spots(const QImage& img, int radius) {
  std::vector<Spot> spots;
  // dist[i] is the squared distance of spots[i] from the middle; both lists grow together.
  std::vector<long> dist;
  const int cx = img.width() / 2, cy = img.height() / 2;
  for (int y = radius; y < img.height() - radius; ++y)
    for (int x = radius; x < img.width() - radius; ++x) {
      if (!uniform(img, x, y, radius)) continue;
      const long d = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
      const QColor c(img.pixel(x, y));
      size_t i = 0;
      while (i < spots.size() && spots[i].colour != c) ++i;
      if (i == spots.size()) spots.push_back({{x, y}, c}), dist.push_back(d);
      else if (d < dist[i]) spots[i].at = {x, y}, dist[i] = d;
    }
  return spots;
}

// Picks among the colours by Manhattan distance, whereas solid_spots() compares squared
// straight-line distances.
std::optional<Spot> solid_spot(const QImage& img, int radius) {
  const QPoint mid(img.width() / 2, img.height() / 2);
  std::optional<Spot> best;
  for (const Spot& s : solid_spots(img, radius))
    if (!best || (s.at - mid).manhattanLength() < (best->at - mid).manhattanLength()) best = s;
  return best;
}

QImage art_at(const QByteArray& art, QSize size) {
  QImage out(size, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QImage raster;
  // Data that does not load as PNG is taken to be SVG.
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
