#pragma once
// What lies over the map while a tool works: the rectangle being dragged out, the region's
// marquee, and a copied region following the pointer. Drawn over the frame, never in it.
#include "common/json_read.h"
#include "zevador_edit/canvas/cell_rect.h"
#include "zevador_edit/canvas/map_art.h"
#include "zevador_edit/canvas/map_scene.h"

#include <QColor>
#include <QPoint>
#include <QPolygonF>

class QPainter;

struct MapOverlay {
  enum class Box { None, Fill, Clear, Select, Region };
  Box box = Box::None;
  CellRect cells;              ///< the box's cells; it may reach beyond the level
  const Json* clip = nullptr;  ///< a clipboard region drawn faintly with its top-left cell at clip_at
  QPoint clip_at;
  QColor ink;  ///< the box's colour (a fill's, a clear's, a selection's); the scene's accent when unset
  bool empty() const { return box == Box::None && !clip; }
};

/// Draws the overlay over a frame of the scene on a canvas of that size.
void paint_overlay(QPainter& p, const MapScene& scene, MapArt& art, QSizeF canvas, const MapOverlay& o);
/// The outline of a rectangle of cells in map units (anchor space): a diamond's run in the
/// isometric view, a rectangle from above.
QPolygonF cells_outline(const Projection& proj, MapSize s, const CellRect& r);
