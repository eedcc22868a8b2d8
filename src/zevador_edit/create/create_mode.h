#pragma once
#include "zevador_edit/workspace/mode_hooks.h"

/// CREATE: the character creator and its preview.
ModeHooks create_hooks();
