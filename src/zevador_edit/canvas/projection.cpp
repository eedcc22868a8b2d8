/*
 * Converts map coordinates to anchor points in map units, derives from an anchor the rectangles
 * images fill, and maps those units to canvas pixels. The anchor is the top corner of an isometric
 * tile or the top-left corner of a top-down one.
 */
#include "zevador_edit/canvas/projection.h"

#include "zevador_edit/document/document.h"

#include <algorithm>
#include <cmath>

QPointF Projection::_to_screen(double x, double y) const {
  if (iso) return {(x - y) * tile_w / 2, (x + y) * tile_h / 2};
  return {x * tile_w, y * tile_h};
}

QPointF Projection::_map_centre(int w, int h) const {
  if (iso) return _to_screen(w / 2.0, h / 2.0);
  return {w * tile_w / 2, h * tile_h / 2};
}

QRectF Projection::_ground_rect(QPointF p) const {
  if (iso) return {p.x() - tile_w / 2, p.y(), tile_w, tile_h + 12};
  return {p.x(), p.y(), tile_w, tile_h};
}

QRectF Projection::_standing_rect(QPointF p) const {
  // Ends at the same lower edge as the ground rectangle: with the default sizes it runs from 84
  // above the anchor to 76 below.
  if (iso) return {p.x() - tile_w / 2, p.y() + tile_h - object_h + 12, tile_w, object_h};
  return {p.x(), p.y() + tile_h - object_h, tile_w, object_h};
}

bool Projection::drawable() const {
  auto positive = [](double v) { return v > 0 && std::isfinite(v); };
  return positive(tile_w) && positive(tile_h) && positive(object_h);
}

Projection projection_of(const Document& doc) {
  return {doc.projection == u"iso", doc.tile_w, doc.tile_h, doc.object_h};
}

double clamp_zoom(double zoom) {
  if (!std::isfinite(zoom)) return ZOOM_START;
  return std::clamp(zoom, ZOOM_MIN, ZOOM_MAX);
}

QTransform view_transform(QSizeF canvas, QPointF cam, double zoom) {
  // The offset is added after scaling, so cam counts in canvas pixels whatever the zoom.
  const QPointF o = QPointF(canvas.width() / 2, canvas.height() / 2) + cam;
  return QTransform(zoom, 0, 0, zoom, o.x(), o.y());
}
