#pragma once
// The eyedropper as the editor runs it.
#include "zevador_edit/canvas/pick.h"

class EditorModel;

namespace canvas {
/// Takes what lies under the pointer into the tool that places it and arms that tool: a person
/// into the entity tool, an object (with its turn) into the object tool, the ground into the armed
/// ground tool, else the paint tool; the status line says what was picked up. Nothing off the level.
bool _pick_up(EditorModel& m, const PickResult& at);
}  // namespace canvas
