#pragma once
// Small readings and writings shared by the edit operations (not part of their interface).
#include "common/json_read.h"
#include "zevador_edit/canvas/edits.h"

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
}  // namespace edit_values
