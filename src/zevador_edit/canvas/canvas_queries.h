#pragma once
// Questions about the model's current level as the canvas shows it.
#include "common/json_read.h"
#include "zevador_edit/canvas/pick.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class EditorModel;

namespace canvas {
/// The cell under a position of a canvas of that size; only ok false in a game without levels.
PickResult _pick(const EditorModel& m, QPointF pos, QSizeF canvas);
/// The selected entity of the current level, or an empty record.
const Json& _sel_entity(const EditorModel& m);
/// Map coordinates of the selected thing, or (-1, -1).
QPointF _sel_anchor(const EditorModel& m);
/// Whether the selection names something still on the current level (a group: anything of it).
bool selection_there(const EditorModel& m);
/// What the selection bar offers for the selection.
struct SelectionOffer {
  bool rotate = false;     ///< an object is among it
  bool duplicate = false;  ///< an object, or someone who is not the hero
};
SelectionOffer offer_of(const EditorModel& m);
/// The rectangle (anchor space) the selected things' images stand in together; empty when none is there.
QRectF _sel_box(const EditorModel& m);
/// The status line while something is selected.
QString selection_status(const Json& sel);
}  // namespace canvas
