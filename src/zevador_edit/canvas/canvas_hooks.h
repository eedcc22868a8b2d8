#pragma once
#include "zevador_edit/workspace/mode_hooks.h"

namespace canvas {
/// BUILD and BUY: the current level on the canvas and its input.
ModeHooks level_hooks();
}  // namespace canvas
