#include "zevador_edit/title/start_mode.h"

#include "zevador_edit/title/start_panel.h"
#include "zevador_edit/title/start_preview.h"

namespace title {
ModeHooks start_hooks() {
  ModeHooks h;
  h.side = build_start_controls;
  h.draw = draw_start_preview;
  h.input = start_preview_input;
  return h;
}
}  // namespace title
