#pragma once
// Edits of a selection of several things at once: each is one edit of the level, so one undo step.
#include "zevador_edit/canvas/cell_rect.h"
#include "zevador_edit/canvas/edits.h"

#include <vector>

namespace edits {
/// The things standing in the cells of r: the objects (row by row), then the entities whose
/// rounded position lies in r (in list order), as one-thing selections.
std::vector<Json> things_in(const Json& map, const CellRect& r);
/// Turns every object of the group a quarter; entities keep their way. Whether anything turned.
bool rotate_group(EditTarget t);
/// Removes every thing of the group and empties the selection; whether the level changed.
bool delete_group(EditTarget t);
/// Copies the group beside itself, a whole group's width to the right, else its height below, to
/// the left or above, where every object finds a free cell and every entity stays on the level.
/// Heroes are never copied. The copies become the selection; whether a copy was made.
bool duplicate_group(EditTarget t);
/// Moves every thing of the group by (dx, dy) cells, when every object lands inside the level on a
/// free cell (or one the group leaves) and every entity stays on it; whether it moved.
bool move_group(EditTarget t, int dx, int dy);
}  // namespace edits
