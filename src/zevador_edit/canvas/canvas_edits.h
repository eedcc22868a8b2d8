#pragma once
// The level edits as the editor runs them: on the model's current level and selection, recorded
// for undo, marked changed through the document, and told to the frame.
#include "common/json_read.h"
#include "zevador_edit/canvas/pick.h"

#include <functional>

class EditorModel;

namespace canvas {
/// The status line after an edit refused because a short level would grow past the save's bound.
QString too_large_text();
/// Applies the armed tool to cell (x, y); steps of one stroke share the press's gesture.
bool _apply(EditorModel& m, int x, int y, int gesture = 0);
/// Places the entity tool's person at the pick; a hero sends the tool back to move.
bool _place_entity(EditorModel& m, const PickResult& at);
/// Moves the selection to the pick as a step of the drag begun by the press's gesture.
bool _move_sel(EditorModel& m, const PickResult& at, int gesture);
/// Moves a group selection by the cells the pointer went since the drag's last step.
bool _move_group(EditorModel& m, const PickResult& at, int gesture);
bool _rotate_sel(EditorModel& m);
bool _delete_sel(EditorModel& m);
bool _dup_sel(EditorModel& m);
/// Changes the placed entity with that id on the current level as change says, one undo step;
/// whether it changed anything (a change to nothing records no step).
bool _edit_entity(EditorModel& m, const Json& id, const std::function<bool(Json& entity)>& change);
/// Takes back the last edit, or does it again; the selection is dropped when it names nothing now.
void undo(EditorModel& m);
void redo(EditorModel& m);

/// What arming a tool does to the selection.
enum class Selection { Empty, Keep };
/// Arms a tool (the rail, the shelf, Escape, a change of mode, a hero placed): the one place a tool
/// is armed. The selection empties, unless asked to stay (the hero just placed stays selected).
void arm_tool(EditorModel& m, Json record, Selection sel = Selection::Empty);
/// Flips snapping of people to cells.
void toggle_snap(EditorModel& m);
/// Shows or hides the grid.
void toggle_grid(EditorModel& m);
/// Selects what a press found (or nothing) as the move tool does; the selection bar follows.
void select(EditorModel& m, Json sel);
}  // namespace canvas
