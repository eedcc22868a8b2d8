// The edits of the current selection: drag, rotate, delete, duplicate.
#include "zevador_edit/canvas/edit_values.h"
#include "zevador_edit/canvas/edits_group.h"
#include "zevador_edit/canvas/selection.h"
#include "common/uid.h"

#include <algorithm>

using namespace edit_values;

namespace edits {
namespace {
// Expects from to hold an object and the pick to lie inside the map; move_selection checks both. A
// drop on the same cell or an occupied one changes nothing.
bool move_object(EditTarget& t, MapSize s, int from, const PickResult& at) {
  const int to = at.y * s.w + at.x;
  if (to == from || cell_object(t.map, to)) return false;  // waits for a free cell while the drag goes on
  Json obj = *cell_object(t.map, from);
  set_cell(t.map, CellList::objects, to, std::move(obj), t.rec);
  set_cell(t.map, CellList::objects, from, nullptr, t.rec);
  // The selection follows the object, so the next step of the drag starts from its new cell. t.sel
  // is a reference, so this reaches the caller's record although move_selection takes its target
  // by value.
  t.sel["index"] = to;
  return true;
}

// Unlike an object, an entity may share a cell with other things, so no free cell is looked for.
bool move_entity(EditTarget& t, const PickResult& at, bool snap_on) {
  if (!entity_of(t.map, t.sel)) return false;
  const QPointF p = snapped(at, snap_on);
  entities_for_edit(t.map, t.rec);
  // Looked up again after entities_for_edit, so that the change goes into the list as that call
  // leaves it, not through an earlier pointer.
  Json& e = *entity_of(t.map, t.sel);
  e["x"] = number_json(p.x());
  e["y"] = number_json(p.y());
  note_entities_after(t.map, t.rec);
  return true;
}

bool dup_object(EditTarget& t, MapSize s, int from) {
  const int x = from % s.w, y = from / s.w;
  const int order[4][2] = {{x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}};
  for (const auto& n : order) {
    const int i = n[1] * s.w + n[0];
    // The bounds test must come first: in the last column, the index of the right neighbour is the
    // first cell of the next row, and above the top row it is negative.
    if (!inside(s, n[0], n[1]) || cell_object(t.map, i)) continue;
    const Json& obj = *cell_object(t.map, from);
    Json copy = {{"obj", obj.contains("obj") ? obj["obj"] : Json("")}, {"rot", obj.contains("rot") ? obj["rot"] : Json(0)}};
    set_cell(t.map, CellList::objects, i, std::move(copy), t.rec);
    t.sel = {{"kind", "object"}, {"index", i}};
    return true;
  }
  return false;
}

bool dup_entity(EditTarget& t, MapSize s) {
  const Json* e = entity_of(t.map, t.sel);
  if (!e || jr::str(*e, "kind") == "player") return false;  // a hero is never duplicated
  // A full copy, taken before push_back, since e points into the list that is about to grow. Only
  // the id and x differ from the original.
  Json copy = *e;
  copy["id"] = ids::_uid().toStdString();
  // Held to the last column: on a map 20 wide, x = 18.3 becomes 19, not 19.3.
  copy["x"] = number_json(std::clamp(jr::real(*e, "x") + 1, 0.0, double(s.w - 1)));
  entities_for_edit(t.map, t.rec).push_back(copy);
  note_entities_after(t.map, t.rec);
  t.sel = {{"kind", "entity"}, {"id", copy["id"]}};
  return true;
}
}  // namespace

bool move_selection(EditTarget t, const PickResult& at, bool snap_on) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !inside(s, at.x, at.y)) return false;
  const std::string kind = jr::str(t.sel, "kind");
  if (kind == "object") {
    const int from = selected_cell(t.map, s, t.sel);
    const int to = at.y * s.w + at.x;
    // The object list may be shorter than the map, so it is prepared up to the larger of the two
    // indexes before either cell is written. A from below zero stops the chain before that.
    return from >= 0 && prepare_cells(t.map, t.pad_tile, t.rec, t.room, CellList::objects, std::max(from, to)) &&
           move_object(t, s, from, at);
  }
  return kind == "entity" && move_entity(t, at, snap_on);
}

bool rotate_selected(EditTarget t) {
  if (canvas::is_group(t.sel)) return rotate_group(t);
  const MapSize s = map_size(t.map);
  if (!begin(t, s)) return false;
  const int i = selected_cell(t.map, s, t.sel);
  if (i < 0) return false;
  // Works on a copy of the whole object, so its keys other than rot are written back unchanged.
  Json turned = *cell_object(t.map, i);
  const int64_t rot = jr::whole(turned, "rot", 0) % 4;
  turned["rot"] = ((rot + 4) % 4 + 1) % 4;  // an ill-typed or negative turn still lands in 0..3
  return set_cell(t.map, CellList::objects, i, std::move(turned), t.rec);
}

bool delete_selected(EditTarget t) {
  if (canvas::is_group(t.sel)) return delete_group(t);
  const MapSize s = map_size(t.map);
  // Takes the record and empties the caller's in one step; the lookups below must use this local
  // copy. The selection is therefore gone even when nothing is deleted.
  const Json sel = std::exchange(t.sel, no_selection());
  if (!begin(t, s)) return false;
  if (const int i = selected_cell(t.map, s, sel); i >= 0) return set_cell(t.map, CellList::objects, i, nullptr, t.rec);
  if (!entity_of(t.map, sel)) return false;
  Json& l = entities_for_edit(t.map, t.rec);
  l.erase(std::remove_if(l.begin(), l.end(), [&](const Json& e) { return canvas::_is_sel_entity(sel, id_of(e)); }), l.end());
  note_entities_after(t.map, t.rec);
  return true;
}

bool duplicate_selected(EditTarget t) {
  if (canvas::is_group(t.sel)) return duplicate_group(t);
  const MapSize s = map_size(t.map);
  if (!begin(t, s)) return false;
  if (jr::str(t.sel, "kind") == "object") {
    const int from = selected_cell(t.map, s, t.sel);
    // The farthest neighbour a copy may go to is the one below.
    const int below = std::min(from + s.w, s.cells() - 1);
    return from >= 0 && prepare_cells(t.map, t.pad_tile, t.rec, t.room, CellList::objects, below) &&
           dup_object(t, s, from);
  }
  return dup_entity(t, s);
}

bool change_entity(EditTarget t, const Json& id, const std::function<bool(Json&)>& change) {
  // A throwaway selection record, so that entity_of can find the entity by id; the canvas
  // selection in t.sel is not touched.
  const Json sel = {{"kind", "entity"}, {"id", id}};
  if (!begin(t, map_size(t.map)) || !entity_of(t.map, sel)) return false;
  entities_for_edit(t.map, t.rec);
  const bool changed = change(*entity_of(t.map, sel));
  // Noted whatever change returned, which closes what entities_for_edit began.
  note_entities_after(t.map, t.rec);
  return changed;
}
}  // namespace edits
