#include "zevador_edit/canvas/edits.h"

#include "zevador_edit/canvas/edit_values.h"

#include <algorithm>
#include <cmath>

using namespace edit_values;

namespace {
// The bulldozer takes entities whose rounded position is the cell (halves away from zero).
bool stands_on(const Json& e, int x, int y) {
  return std::round(jr::real(e, "x")) == x && std::round(jr::real(e, "y")) == y;
}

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

bool _apply(EditTarget t, const Json& tool, int x, int y) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !inside(s, x, y)) return false;
  const std::string mode = jr::str(tool, "mode");
  if (mode != "ground" && mode != "object" && mode != "erase") return false;
  prepare_cells(t.map, t.pad_tile, t.rec);
  const int i = y * s.w + x;
  if (mode == "ground") {
    set_cell(t.map, CellList::ground, i, jr::str(tool, "tile"), t.rec);
    return true;
  }
  t.sel = no_selection();
  if (mode == "object") {
    set_cell(t.map, CellList::objects, i, Json{{"obj", jr::str(tool, "obj")}, {"rot", jr::whole(tool, "rot", 0)}},
             t.rec);
    return true;
  }
  set_cell(t.map, CellList::objects, i, nullptr, t.rec);
  erase_entities_at(t, x, y);
  return true;
}
