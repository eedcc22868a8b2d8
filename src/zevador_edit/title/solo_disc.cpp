#include "zevador_edit/title/solo_disc.h"

#include "zevador_edit/title/kept_layer.h"

#include <QImage>

#include <array>
#include <cmath>

namespace title {

namespace {
constexpr double kSmallest = 10;  // radius; smaller discs stay under the pool's span count
constexpr int kLargest = 512;     // stamp side; larger discs are filled directly

// A disc's look depends only on its radius, colour, smoothing and where its centre falls within a
// pixel; discs that share them (the same puff of two clouds' discs) share a stamp.
struct Stamp {
  double r = 0;
  QPointF frac;
  QRgba64 colour;
  bool smooth = false;
  QImage image;
};

QImage make(QPointF at, double r, const QColor& col, bool smooth, int side) {
  QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) return img;
  img.fill(Qt::transparent);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, smooth);
  q.setCompositionMode(QPainter::CompositionMode_Source);  // colour times coverage, never blended
  q.setPen(Qt::NoPen);
  q.setBrush(col);
  q.drawEllipse(at, r, r);
  return img;
}

const QImage& stamp(double r, QPointF frac, const QColor& col, bool smooth, int pad) {
  static std::array<Stamp, 4> kept;  // the two puffs of the moving clouds, and the ring
  static size_t next = 0;
  for (const Stamp& s : kept)
    if (s.r == r && s.frac == frac && s.colour == col.rgba64() && s.smooth == smooth && !s.image.isNull()) return s.image;
  Stamp& s = kept[next++ % kept.size()];
  s = {r, frac, col.rgba64(), smooth, make(frac + QPointF(pad, pad), r, col, smooth, 2 * pad + 1)};
  return s.image;
}
}  // namespace

bool solo_disc(QPainter& p, QPointF c, double r, const QColor& col) {
  const QTransform& at = p.deviceTransform();
  if (col.alpha() == 255 || r < kSmallest || !shifts_only(p) || at.dx() != std::floor(at.dx()) ||
      at.dy() != std::floor(at.dy()))
    return false;
  const int pad = int(std::ceil(r)) + 1;
  if (2 * pad + 1 > kLargest) return false;
  const QPoint whole(int(std::floor(c.x())), int(std::floor(c.y())));
  const QImage& img = stamp(r, c - QPointF(whole), col, p.testRenderHint(QPainter::Antialiasing), pad);
  if (img.isNull()) return false;
  p.drawImage(whole - QPoint(pad, pad), img);
  return true;
}

}  // namespace title
