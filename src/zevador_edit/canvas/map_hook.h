#pragma once
// The editor's side of the level canvas: drawing, picking and the selection queries on its state.
#include "common/json_read.h"
#include "zevador_edit/canvas/map_scene.h"
#include "zevador_edit/canvas/pick.h"

class Editor;
class QPainter;

/// Draws the current level on the canvas (BUILD and BUY), or the "No level yet" notice.
void _draw_map(Editor& ed, QPainter& p);
/// The cell under a canvas position; only ok false in a game without levels.
PickResult _pick(Editor& ed, QPointF pos);
/// The selected entity of the current level, or an empty record.
const Json& _sel_entity(Editor& ed);
/// Map coordinates of the selected thing, or (-1, -1).
QPointF _sel_anchor(Editor& ed);
