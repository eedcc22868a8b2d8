#pragma once
// Dragging out a rectangle of cells: the rectangle tool, Shift with the paint tool or the
// bulldozer, the region tool and the rubber band of the move tool share it; its purpose says
// what the release does.
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/map_overlay.h"
#include "zevador_edit/canvas/pick.h"

class EditorModel;

namespace canvas {
/// Begins at a press inside the level; add keeps the selection a rubber band adds to.
void begin_cells(EditorModel& m, const PickResult& at, CellDrag::Purpose purpose, bool add = false);
/// Follows the pointer; beyond the level the corner stays at its edge.
void follow_cells(EditorModel& m, const PickResult& at);
/// Ends the drag (when one is under way): fills, clears, selects or marks the region.
void finish_cells(EditorModel& m);
/// The rectangle under way as an overlay box, of the given kind.
void cells_overlay(const EditorModel& m, MapOverlay& o, MapOverlay::Box box);
}  // namespace canvas
