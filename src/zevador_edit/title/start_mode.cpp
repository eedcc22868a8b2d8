/*
 * Bundles the title screen's five callbacks into one ModeHooks; designated initialisers must
 * follow the members' declaration order.
 */
#include "zevador_edit/title/start_mode.h"

#include "zevador_edit/title/start_panel.h"
#include "zevador_edit/title/start_preview.h"

namespace title {
ModeHooks start_hooks() {
  return {.side = build_start_controls, .draw = draw_start_preview, .input = start_preview_input, .moves = start_preview_moves, .tick = tick_start_preview};
}
}  // namespace title
