/*
 * Sets the shelf's mode for BUILD or BUY, and its chip when BUILD has no level.
 */
#include "zevador_edit/canvas/canvas_mode.h"

#include "zevador_edit/model/editor_model.h"

namespace canvas {
void enter_build(EditorModel& m) {
  m.shelf.mode = ShelfMode::Build;
  if (!m.doc._has_map()) m.shelf.chip = QStringLiteral("levels");
}

void enter_buy(EditorModel& m) { m.shelf.mode = ShelfMode::Buy; }
}  // namespace canvas
