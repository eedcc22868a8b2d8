#include "zevador_edit/canvas/canvas_mode.h"

#include "zevador_edit/canvas/canvas_input.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/workspace/editor.h"

namespace {
void enter_build(Editor& ed) {
  if (!ed.doc._has_map()) ed.shelf.chip = QStringLiteral("levels");
}
}  // namespace

ModeHooks buy_hooks() {
  ModeHooks h;
  h.draw = _draw_map;
  h.input = _canvas_input;
  return h;
}

ModeHooks build_hooks() {
  ModeHooks h = buy_hooks();
  h.enter = enter_build;
  return h;
}
