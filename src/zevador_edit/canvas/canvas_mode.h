#pragma once
#include "zevador_edit/workspace/mode_hooks.h"

/// BUILD: the current level; a game without levels opens the shelf on LEVELS.
ModeHooks build_hooks();
/// BUY: the current level, the shelf as it was.
ModeHooks buy_hooks();
