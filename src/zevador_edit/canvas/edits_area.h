#pragma once
// Edits of many cells at once: a fill of connected ground and the rectangle tool's fill and clear.
#include "zevador_edit/canvas/cell_rect.h"
#include "zevador_edit/canvas/edits.h"

namespace edits {
/// Fills the area of equal ground around cell (x, y), its cells joined by their four sides, with
/// tile. The number of cells it changed: 0 outside the map or when the area already is tile.
int fill_ground(EditTarget t, const std::string& tile, int x, int y);
/// Paints every cell of r inside the map with tile, cell by cell as painting does; how many it
/// painted (cells already of that ground included).
int fill_rect(EditTarget t, const std::string& tile, const CellRect& r);
/// Bulldozes every cell of r inside the map: its object and the entities standing on it. How many
/// things it removed; the selection is emptied.
int clear_rect(EditTarget t, const CellRect& r);
}  // namespace edits
