#include "zevador_edit/canvas/edits.h"

#include "zevador_edit/canvas/edit_values.h"

#include <algorithm>
#include <cmath>

using namespace edit_values;

namespace edits {
namespace {
void erase_entities_at(EditTarget& t, int x, int y) {
  const Json& now = jr::list(t.map, "entities");
  const auto here = [&](const Json& e) { return stands_on(e, x, y); };
  if (std::none_of(now.begin(), now.end(), here)) return;  // leave the list (and the undo record) alone
  Json& l = entities_for_edit(t.map, t.rec);
  l.erase(std::remove_if(l.begin(), l.end(), here), l.end());
  note_entities_after(t.map, t.rec);
}
}  // namespace

Json no_selection() { return Json::object(); }

QPointF snapped(const PickResult& at, bool snap_on) {
  if (snap_on) return {double(at.x), double(at.y)};
  // A fraction that is no number (a hand-made pick) falls back to the cell itself.
  const double fx = std::isfinite(at.fx) ? at.fx : at.x, fy = std::isfinite(at.fy) ? at.fy : at.y;
  return {std::clamp(fx, at.x - 0.3, at.x + 0.3), std::clamp(fy, at.y - 0.3, at.y + 0.3)};
}

bool paint_ground(EditTarget t, const std::string& tile, int x, int y) {
  const int i = cell_for_edit(t, CellList::ground, x, y);
  if (i < 0) return false;
  set_cell(t.map, CellList::ground, i, tile, t.rec);
  return true;
}

bool place_object(EditTarget t, const std::string& obj, int64_t rot, int x, int y) {
  const int i = cell_for_edit(t, CellList::objects, x, y);
  if (i < 0) return false;
  t.sel = no_selection();
  set_cell(t.map, CellList::objects, i, Json{{"obj", obj}, {"rot", rot}}, t.rec);
  return true;
}

bool bulldoze(EditTarget t, int x, int y) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !inside(s, x, y)) return false;
  const int i = y * s.w + x;
  t.sel = no_selection();
  // A cell that holds an object lies inside its list; an empty one needs nothing written, so a
  // short list is never padded for it.
  if (cell_object(t.map, i)) set_cell(t.map, CellList::objects, i, nullptr, t.rec);
  erase_entities_at(t, x, y);
  return true;
}
}  // namespace edits
