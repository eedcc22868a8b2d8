#pragma once
#include "zevador_edit/workspace/mode_hooks.h"

namespace title {
/// START SCREEN: the title-screen settings, the animated preview, the start button.
ModeHooks start_hooks();
}  // namespace title
