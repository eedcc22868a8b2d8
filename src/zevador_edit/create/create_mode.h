#pragma once
#include "zevador_edit/workspace/mode_hooks.h"

namespace create {
/// CREATE: the character creator and its preview.
ModeHooks create_hooks();
}  // namespace create
