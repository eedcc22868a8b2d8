#pragma once
// Map coordinates to map units and back, for the isometric and the top-down view.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class Document;

constexpr double ZOOM_START = 0.8;
constexpr double ZOOM_MIN = 0.25;
constexpr double ZOOM_MAX = 1.8;

/// The palette's projection parameters, in map units.
struct Projection {
  bool iso = true;
  double tile_w = 128, tile_h = 64, object_h = 160;

  /// The point of map coordinates (x, y) in map units, before centring: isometric
  /// ((x - y) * tile_w / 2, (x + y) * tile_h / 2), top-down (x * tile_w, y * tile_h).
  QPointF _to_screen(double x, double y) const;
  /// The point in map units at the centre of a map w by h cells.
  QPointF _map_centre(int w, int h) const;
  /// The rectangle the ground image of a cell with anchor p is stretched into.
  QRectF _ground_rect(QPointF p) const;
  /// The rectangle the image of an object or entity with anchor p is stretched into.
  QRectF _standing_rect(QPointF p) const;
  /// Whether the sizes can show a map: all positive and finite.
  bool drawable() const;
  /// The ground rectangle relative to its anchor.
  QRectF ground_extent() const { return _ground_rect({0, 0}); }
  /// The standing rectangle relative to its anchor.
  QRectF standing_extent() const { return _standing_rect({0, 0}); }
};

/// The projection parameters the document read from its palette.
Projection projection_of(const Document& doc);
/// Zoom kept within ZOOM_MIN and ZOOM_MAX (ZOOM_START for a value that is no number).
double clamp_zoom(double zoom);
/// Anchor points to canvas pixels: canvas centre moved by cam, scaled by zoom.
QTransform view_transform(QSizeF canvas, QPointF cam, double zoom);
