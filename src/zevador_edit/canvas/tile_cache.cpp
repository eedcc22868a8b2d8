/*
 * Makes ready-to-blit copies of art and keeps them by source and look. A lookup makes the copy on
 * a miss, counts its bytes and marks it used; trim reads those marks and resets them, so it
 * belongs between frames, when no handed-out reference is still needed.
 */
#include "zevador_edit/canvas/tile_cache.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qsizetype kKeepBytes = qsizetype(64) << 20;  // copies unused by the last frame go beyond this

void draw_outline(QImage& img, const TileLook& look) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 0, 36), look.line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));  // black at 0.14
  const double w = img.width(), h = img.height();
  if (look.grid == TileGrid::Square) {
    p.drawRect(QRectF(0, 0, w, h));
    return;
  }
  // For a 64 by 64 image with diamond 0.5, d is 32 and the corners are (32,0), (64,16), (32,32),
  // (0,16).
  const double d = h * look.diamond;
  const QPointF pts[4] = {{w / 2, 0}, {w, d / 2}, {w / 2, d}, {0, d / 2}};
  p.drawPolygon(pts, 4);
}

QImage make(const QImage& src, const TileLook& look) {
  QImage img = src.isNull() ? QImage(look.size, QImage::Format_ARGB32_Premultiplied)
                            : src.scaled(look.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A new QImage has uninitialised pixels, so missing art must be cleared before the outline goes
  // on.
  if (src.isNull()) img.fill(Qt::transparent);
  img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (look.flip) img = img.mirrored(true, false);
  if (look.grid != TileGrid::None) draw_outline(img, look);
  return img;
}
}  // namespace

const QImage& TileCache::get(const QImage& src, const TileLook& look) {
  const Key key{src.cacheKey(), look.size.width(), look.size.height(), look.flip, int(look.grid), look.line, look.diamond};
  auto it = tiles_.find(key);
  if (it == tiles_.end()) {
    it = tiles_.emplace(key, Entry{make(src, look), true}).first;
    bytes_ += it->second.img.sizeInBytes();
    if (it->second.img.isNull() && !look.size.isEmpty()) failed_ = true;
  }
  it->second.used = true;
  return it->second.img;
}

void TileCache::trim() {
  if (bytes_ <= kKeepBytes) {
    for (auto& [k, e] : tiles_) e.used = false;
    return;
  }
  for (auto it = tiles_.begin(); it != tiles_.end();) {
    if (!it->second.used) {
      // The size is taken off first, since erase destroys the entry it is read from.
      bytes_ -= it->second.img.sizeInBytes();
      it = tiles_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}
