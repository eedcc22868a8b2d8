/*
 * Supplies CREATE's two callbacks: one fills the side panel, the other paints the canvas.
 */
#include "zevador_edit/create/create_mode.h"

#include "zevador_edit/create/create_panel.h"
#include "zevador_edit/create/create_preview.h"

namespace create {
ModeHooks create_hooks() { return {.side = _build_create_controls, .draw = _draw_character_preview}; }
}  // namespace create
