/*
 * Routes a press either to a cell-by-cell stroke or to a cell drag; the choice lives in the canvas
 * state, where move looks it up again.
 */
#include "zevador_edit/canvas/stroke_tool.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_keys.h"
#include "zevador_edit/canvas/cell_drag.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
void StrokeTool::press(EditorModel& m, const PickResult& at) const {
  if (!at.ok) return;
  if (m.canvas._press_mods & AS_RECTANGLE) return begin_cells(m, at, shift_purpose());
  m.canvas._gesture = m.history.begin_gesture();
  _apply(m, at.x, at.y, m.canvas._gesture);
  m.canvas._painting = true;
}

void StrokeTool::move(EditorModel& m, const PickResult& at) const {
  // A running rectangle is asked about first, because its press returned before a gesture was
  // begun or _painting was set.
  if (m.canvas._cells.on()) return follow_cells(m, at);
  if (m.canvas._painting && at.ok) _apply(m, at.x, at.y, m.canvas._gesture);
}

void StrokeTool::release(EditorModel& m) const { finish_cells(m); }

void StrokeTool::overlay(const EditorModel& m, MapOverlay& o) const { cells_overlay(m, o, shift_box()); }
}  // namespace canvas
