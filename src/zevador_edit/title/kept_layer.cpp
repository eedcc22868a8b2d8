/*
 * Draws costly still parts of a look from images filled once. kept_layer hands its whole area to
 * the pass as a single shape, then either blends the image that layer() finds or fills, or runs
 * draw straight on the painter under a clip. The images sit in one static list shared by all
 * callers, most recently used first.
 */
#include "zevador_edit/title/kept_layer.h"

#include "zevador_edit/title/frame_pass.h"

#include <QImage>
#include <QPaintEngine>

#include <cmath>
#include <list>

namespace title {

namespace {
constexpr size_t kKept = 2;                      // one look shows at a time
constexpr qint64 kLargest = qint64(2048) * 1200;  // pixels

struct Layer {
  QString key;
  QRect area;
  bool smooth = false;
  QImage image;
};

const QImage& layer(const QString& key, const QRect& area, bool smooth, const std::function<void(QPainter&)>& draw) {
  static std::list<Layer> kept;
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->area == area && it->smooth == smooth && it->key == key) {
      // A hit moves to the front, so the layer dropped beyond kKept is the one unused for longest.
      kept.splice(kept.begin(), kept, it);
      return kept.front().image;
    }
  }
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter ip(&image);
    ip.setRenderHint(QPainter::Antialiasing, smooth);
    // draw uses the look's coordinates, so area's top left is moved onto the image's pixel (0, 0).
    ip.translate(-area.topLeft());
    draw(ip);
  }
  kept.push_front({key, area, smooth, image});
  if (kept.size() > kKept) kept.pop_back();
  return kept.front().image;
}

bool whole(double v) { return v == std::floor(v); }
}  // namespace

bool shifts_only(const QPainter& p) {
  return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
         p.deviceTransform().type() <= QTransform::TxTranslate;
}

void kept_layer(QPainter& p, const QString& key, const QRect& area, const std::function<void(QPainter&)>& draw) {
  if (area.isEmpty()) return;
  pass::shape(p, [&] { return QRectF(area); }, [&] {
    pass::Scope inside(nullptr);  // the layer is one shape of a look: what it draws is not asked again
    const QTransform& at = p.deviceTransform();
    // A fractional shift would resample the image, so such painters get the shapes themselves.
    if (!shifts_only(p) || !whole(at.dx()) || !whole(at.dy()) || qint64(area.width()) * area.height() > kLargest) {
      p.save();
      p.setClipRect(area, Qt::IntersectClip);
      draw(p);
      p.restore();
      return;
    }
    p.drawImage(area.topLeft(), layer(key, area, p.testRenderHint(QPainter::Antialiasing), draw));
  });
}

}  // namespace title
