/*
 * Reads and checks level JSON for the edit operations, answering -1 or a null pointer when there
 * is nothing to use. Both forms of cell_for_edit let begin note the size and refuse an unusable
 * map, check the coordinates, and have prepare_cells ready the storage before returning the
 * row-major index.
 */
#include "zevador_edit/canvas/edit_values.h"

#include "zevador_edit/canvas/selection.h"

#include <algorithm>
#include <cmath>

namespace edit_values {
Json number_json(double v) {
  // 3.0 becomes the integer 3 and 2.5 stays real; whole values from 1e15 up stay real too, which
  // keeps the conversion within int64_t.
  if (std::isfinite(v) && std::trunc(v) == v && std::abs(v) < 1e15) return int64_t(v);
  return std::isfinite(v) ? Json(v) : Json(0);
}

const Json& id_of(const Json& record) {
  static const Json kNull;
  const Json* v = jr::at(record, "id");
  return v ? *v : kNull;
}

Json* entity_of(Json& map, const Json& sel) {
  if (jr::str(sel, "kind") != "entity" || !map.is_object()) return nullptr;
  auto it = map.find("entities");
  if (it == map.end() || !it->is_array()) return nullptr;
  for (Json& e : *it)
    if (canvas::_is_sel_entity(sel, id_of(e))) return &e;
  return nullptr;
}

int selected_cell(const Json& map, MapSize s, const Json& sel) {
  if (jr::str(sel, "kind") != "object") return -1;
  const int64_t i = jr::whole(sel, "index", -1);
  // The range is checked before narrowing to int, so a huge index cannot wrap round to a valid
  // cell.
  if (i < 0 || i >= s.cells() || !cell_object(map, int(i))) return -1;
  return int(i);
}

bool begin(edits::EditTarget& t, MapSize s) {
  // The size is noted before the check, so the record has it even when the edit is refused.
  if (t.rec) t.rec->size = s;
  return s.drawable() && t.map.is_object();
}

int cell_for_edit(edits::EditTarget& t, int x, int y) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !inside(s, x, y)) return -1;
  const int i = y * s.w + x;
  return prepare_cells(t.map, t.pad_tile, t.rec, t.room, i) ? i : -1;
}

int cell_for_edit(edits::EditTarget& t, CellList list, int x, int y) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !inside(s, x, y)) return -1;
  const int i = y * s.w + x;
  return prepare_cells(t.map, t.pad_tile, t.rec, t.room, list, i) ? i : -1;
}

QPoint standing_cell(const Json& e) {
  // Clamped before the conversion: a position of 1e300 must not overflow the cell's int.
  const auto whole = [](double v) { return int(std::clamp(std::round(v), -1e9, 1e9)); };
  return {whole(jr::real(e, "x")), whole(jr::real(e, "y"))};
}

bool stands_on(const Json& e, int x, int y) { return standing_cell(e) == QPoint(x, y); }
}  // namespace edit_values
