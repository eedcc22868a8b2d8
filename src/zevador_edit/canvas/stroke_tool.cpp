#include "zevador_edit/canvas/stroke_tool.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
void StrokeTool::press(EditorModel& m, const PickResult& at) const {
  if (!at.ok) return;
  m.canvas._gesture = m.history.begin_gesture();
  _apply(m, at.x, at.y, m.canvas._gesture);
  m.canvas._painting = true;
}

void StrokeTool::move(EditorModel& m, const PickResult& at) const {
  if (m.canvas._painting && at.ok) _apply(m, at.x, at.y, m.canvas._gesture);
}
}  // namespace canvas
