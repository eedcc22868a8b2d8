#pragma once
// The edits of many cells as the editor runs them: a fill and the rectangle's fill and clear, each
// one undo step on the current level, with a status line saying what they did.
#include "zevador_edit/canvas/cell_rect.h"

#include <string>

class EditorModel;

namespace canvas {
/// Fills the area of equal ground around cell (x, y) with tile.
bool _fill(EditorModel& m, int x, int y, const std::string& tile);
/// Paints the cells of r with tile.
bool _fill_rect(EditorModel& m, const CellRect& r, const std::string& tile);
/// Bulldozes the cells of r.
bool _clear_rect(EditorModel& m, const CellRect& r);
/// The display name of a ground of the palette, else its id.
QString ground_name(const EditorModel& m, const std::string& id);
/// The status line text, with the unsaved ending while the game has unsaved changes.
void say(EditorModel& m, const QString& text);
}  // namespace canvas
