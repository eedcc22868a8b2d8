#pragma once
// The map cell under a canvas position.
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/document/map_cells.h"

/// What a pick yields: the cell (possibly outside the map), fractional map coordinates, inside or not.
struct PickResult {
  int x = 0, y = 0;
  double fx = 0, fy = 0;
  bool ok = false;
};

namespace canvas {
/// The cell under canvas position pos for a map of size s; ok is false outside it.
PickResult pick_cell(const Projection& proj, MapSize s, QSizeF canvas, QPointF cam, double zoom, QPointF pos);

/// What a click at a pick inside the map selects: the nearest entity strictly within 0.75 cells of
/// (fx, fy) (the earlier in the list at equal distance), else the object in the cell, else nothing.
Json _hit_test(const Json& map, const PickResult& at);
}  // namespace canvas
