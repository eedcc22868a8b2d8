#pragma once
// How the editor runs a pure edit on its current level (for the canvas's own operations).
#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/canvas/edits.h"

#include <functional>

class EditorModel;

namespace canvas {
/// Runs op on the current level and selection and records what it changed as one undo step of
/// that kind (steps of one gesture merge for strokes and drags). An edit that changed nothing
/// (painting a cell with its own ground) still counts as done and marks the game changed.
bool run_edit(EditorModel& m, EditKind kind, int gesture, const std::function<bool(edits::EditTarget)>& op);
/// After an edit: the status line states the tool or selection and the unsaved marker; the level
/// (and the selection) are noted.
void after_edit(EditorModel& m, bool sel_changed);
}  // namespace canvas
