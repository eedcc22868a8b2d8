#include "zevador_edit/canvas/canvas_mode.h"

#include "zevador_edit/canvas/canvas_input.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/workspace/editor.h"

namespace {
void enter_build(Editor& ed) {
  ed.shelf.mode = ShelfMode::Build;
  if (!ed.doc._has_map()) ed.shelf.chip = QStringLiteral("levels");
}

void enter_buy(Editor& ed) { ed.shelf.mode = ShelfMode::Buy; }
}  // namespace

ModeHooks buy_hooks() { return {.enter = enter_buy, .draw = _draw_map, .input = _canvas_input}; }

ModeHooks build_hooks() { return {.enter = enter_build, .draw = _draw_map, .input = _canvas_input}; }
