#pragma once
// The frame's side of the four modes: side panel, canvas drawing and canvas input, one entry each.
#include "zevador_edit/workspace/mode_hooks.h"

struct ModeInfo;

/// The hooks of a mode, filled by the folder that owns it.
const ModeHooks& hooks_for(const ModeInfo& mode);
