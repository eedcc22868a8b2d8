#include "zevador_edit/canvas/canvas_mode.h"

#include "zevador_edit/canvas/canvas_input.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/workspace/editor.h"

namespace {
void enter_build(Editor& ed) {
  if (!ed.doc._has_map()) ed.shelf.chip = QStringLiteral("levels");
}
}  // namespace

ModeHooks buy_hooks() { return {.draw = _draw_map, .input = _canvas_input}; }

ModeHooks build_hooks() { return {.enter = enter_build, .draw = _draw_map, .input = _canvas_input}; }
