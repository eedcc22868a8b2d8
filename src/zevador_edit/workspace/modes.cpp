// Mode dispatch: the table of each mode's side panel, drawing and input.
#include "zevador_edit/workspace/modes.h"

#include "zevador_edit/canvas/canvas_hooks.h"
#include "zevador_edit/create/create_mode.h"
#include "zevador_edit/model/mode_info.h"
#include "zevador_edit/title/start_mode.h"

#include <array>

const ModeHooks& hooks_for(const ModeInfo& mode) {
  // In the order of workspace_modes(): START SCREEN, CREATE, BUILD, BUY.
  static const std::array<ModeHooks, 4> hooks = {title::start_hooks(), create::create_hooks(), canvas::level_hooks(),
                                                 canvas::level_hooks()};
  static const ModeHooks none;
  const int i = mode_index(mode);
  return i >= 0 && i < int(hooks.size()) ? hooks[size_t(i)] : none;
}
