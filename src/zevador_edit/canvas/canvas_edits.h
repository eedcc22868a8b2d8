#pragma once
// The level edits as the editor runs them: on the current level and selection, recorded for undo,
// marked changed through the document, followed by the refreshes the screen needs.
#include "common/json_read.h"
#include "zevador_edit/canvas/pick.h"

class Editor;

/// Applies the current tool to cell (x, y); steps of one stroke share the press's gesture.
bool _apply(Editor& ed, int x, int y, int gesture = 0);
/// Places the entity tool's person at the pick; a hero sends the tool back to move.
bool _place_entity(Editor& ed, const PickResult& at);
/// Moves the selection to the pick as a step of the drag begun by the press's gesture.
bool _move_sel(Editor& ed, const PickResult& at, int gesture);
bool _rotate_sel(Editor& ed);
bool _delete_sel(Editor& ed);
bool _dup_sel(Editor& ed);
/// Takes back the last edit, or does it again; the selection is dropped when it names nothing now.
void _undo(Editor& ed);
void _redo(Editor& ed);
/// Arms a tool from the rail or Escape: the selection empties and the build panels rebuild.
void _set_tool(Editor& ed, Json tool);
