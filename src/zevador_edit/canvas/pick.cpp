/*
 * Turns a pointer position into a map cell and then into what a click there selects. pick_cell
 * undoes the view and the projection and gives both the cell and fractional coordinates; _hit_test
 * measures entities against the fractions and looks up objects by the cell.
 */
#include "zevador_edit/canvas/pick.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Saturates so a position far outside the map still names a (far) cell without overflow.
int to_cell(double v) {
  // The smallest int is negative, so the pick ends with ok false.
  if (!std::isfinite(v)) return std::numeric_limits<int>::min();
  constexpr double lim = 1e9;
  return int(std::clamp(v, -lim, lim));
}
}  // namespace

namespace canvas {
PickResult pick_cell(const Projection& proj, MapSize s, QSizeF canvas, QPointF cam, double zoom, QPointF pos) {
  const QPointF half(canvas.width() / 2, canvas.height() / 2);
  QPointF local = (pos - half - cam) / zoom + proj._map_centre(s.w, s.h);
  PickResult r;
  if (proj.iso) {
    // The anchor is the tile's top corner, half a tile above its middle. After this shift whole
    // coordinates fall on cell middles, hence the rounding: at 128 by 64, local (64, 64) gives px
    // 1, py 1 and cell (1, 0).
    local.ry() -= proj.tile_h / 2;
    const double px = local.x() / (proj.tile_w / 2), py = local.y() / (proj.tile_h / 2);
    r.fx = (px + py) / 2;
    r.fy = (py - px) / 2;
    r.x = to_cell(std::round(r.fx));
    r.y = to_cell(std::round(r.fy));
  } else {
    // Half a cell is taken off so whole fractions mean cell middles here too; the cell itself
    // comes from the unshifted value.
    r.fx = local.x() / proj.tile_w - 0.5;
    r.fy = local.y() / proj.tile_h - 0.5;
    r.x = to_cell(std::floor(local.x() / proj.tile_w));
    r.y = to_cell(std::floor(local.y() / proj.tile_h));
  }
  r.ok = r.x >= 0 && r.x < s.w && r.y >= 0 && r.y < s.h;
  return r;
}

Json _hit_test(const Json& map, const PickResult& at) {
  const MapSize s = map_size(map);
  if (!at.ok || at.x < 0 || at.x >= s.w || at.y < 0 || at.y >= s.h) return Json::object();
  const Json* best = nullptr;
  double best_d = 0.75;
  for (const Json& e : jr::list(map, "entities")) {
    const Json* id = jr::at(e, "id");
    if (!id || id->is_null()) continue;  // a thing without id could never stay selected
    const double d = std::hypot(jr::real(e, "x") - at.fx, jr::real(e, "y") - at.fy);
    if (d < best_d) best = id, best_d = d;
  }
  // Entities go first, so one close by wins over the object in the clicked cell.
  if (best) return {{"kind", "entity"}, {"id", *best}};
  const int i = at.y * s.w + at.x;
  if (cell_object(map, i)) return {{"kind", "object"}, {"index", i}};
  return Json::object();
}
}  // namespace canvas
