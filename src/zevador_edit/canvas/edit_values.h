#pragma once
// Small readings and writings shared by the edit operations (not part of their interface).
#include "common/json_read.h"
#include "zevador_edit/canvas/edits.h"

#include <QPoint>

namespace edit_values {
/// Whether cell (x, y) lies inside a map of size s.
inline bool inside(MapSize s, int x, int y) { return x >= 0 && x < s.w && y >= 0 && y < s.h; }
/// A coordinate as JSON: a whole number when it is one (snapped positions), else a real.
Json number_json(double v);
/// The "id" of a record, null when it has none.
const Json& id_of(const Json& record);
/// The selected entity of map for changing, or nullptr.
Json* entity_of(Json& map, const Json& sel);
/// The cell index of an object selection when it is inside a map of size s and holds an object, else -1.
int selected_cell(const Json& map, MapSize s, const Json& sel);
/// Notes the level's size in the record; whether the map can be edited at all.
bool begin(edits::EditTarget& t, MapSize s);
/// The index of cell (x, y) made ready for writing in both lists (short lists padded within the
/// room the save body has left); -1 outside the map, on a level that cannot be edited, or past the
/// room (the record then says out_of_room). Every edit that writes a cell goes through it.
int cell_for_edit(edits::EditTarget& t, int x, int y);
/// The same for an edit that writes only list: a level too large to pad whole grows only that list.
int cell_for_edit(edits::EditTarget& t, CellList list, int x, int y);
/// The cell an entity stands on: its position rounded, halves away from zero (the bulldozer's rule).
QPoint standing_cell(const Json& e);
/// Whether an entity stands on cell (x, y).
bool stands_on(const Json& e, int x, int y);
}  // namespace edit_values
