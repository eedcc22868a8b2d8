#pragma once
// Copy, cut and paste of a region of a level through the system clipboard, as the region's JSON
// text under its own format; the paste tool places what was pasted.
#include "common/json_read.h"
#include "zevador_edit/canvas/pick.h"

#include <QPoint>

class EditorModel;

namespace canvas {
/// Puts the marked region on the clipboard; without one the status line says how to mark one.
bool _copy(EditorModel& m);
/// Copies the marked region and bulldozes it (its ground stays), one undo step.
bool _cut(EditorModel& m);
/// Reads the clipboard and arms the paste tool with its region; a text that is not a region, or
/// a damaged or oversized one, is refused on the status line and changes nothing.
bool _paste(EditorModel& m);
/// Places the paste tool's region centred on the pick, then selects what it placed with the move tool.
bool _paste_at(EditorModel& m, const PickResult& at);
/// The region's top-left cell when its middle lies on cell (x, y).
QPoint paste_origin(const Json& clip, int x, int y);
}  // namespace canvas
