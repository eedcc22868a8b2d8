/*
 * Answers questions about the pointer and the selection without changing the model. The selection
 * is JSON that names things on the level, so it can outlive them; selection_there, offer_of and
 * _sel_box therefore check it against the current map before relying on it.
 */
#include "zevador_edit/canvas/canvas_queries.h"

#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
PickResult _pick(const EditorModel& m, QPointF pos, QSizeF canvas) {
  if (!m.doc._has_map()) return {};
  return pick_cell(projection_of(m.doc), map_size(m.doc._map()), canvas, m.canvas.cam, m.canvas.zoom, pos);
}

const Json& _sel_entity(const EditorModel& m) { return selected_entity(m.doc._map(), m.canvas.sel); }

QPointF _sel_anchor(const EditorModel& m) { return selection_anchor(m.doc._map(), m.canvas.sel); }

bool selection_there(const EditorModel& m) {
  const Json& sel = m.canvas.sel;
  if (sel.empty()) return false;
  // A group counts as there while at least one of its members is.
  if (is_group(sel)) return !still_there(m.doc._map(), sel).empty();
  if (jr::str(sel, "kind") != "object") return !_sel_entity(m).empty();
  const Json& map = m.doc._map();
  const int64_t i = jr::whole(sel, "index", -1);
  // The range is tested first, so a missing index (-1) or one past the last cell never reaches the
  // lookup or the narrowing to int.
  return i >= 0 && i < map_size(map).cells() && cell_object(map, int(i));
}

SelectionOffer offer_of(const EditorModel& m) {
  SelectionOffer o;
  const Json& map = m.doc._map();
  for (const Json& item : selection_items(m.canvas.sel)) {
    if (!item_there(map, item)) continue;
    const bool object = jr::str(item, "kind") == "object";
    // One fitting item is enough to offer an action for the whole selection: a player with an
    // object offers both, a player alone neither.
    o.rotate = o.rotate || object;
    o.duplicate = o.duplicate || object || jr::str(selected_entity(map, item), "kind") != "player";
  }
  return o;
}

QRectF _sel_box(const EditorModel& m) {
  const Json& map = m.doc._map();
  const Projection proj = projection_of(m.doc);
  const QPointF centre = proj._map_centre(int(jr::whole(map, "w", 1)), int(jr::whole(map, "h", 1)));
  QRectF box;
  for (const Json& item : selection_items(m.canvas.sel))
    if (item_there(map, item)) {
      const QPointF at = selection_anchor(map, item);
      // Measured from the map's centre, with no camera or zoom applied. The union starts from a
      // null rectangle, so it stays null when none of the items is there.
      box |= proj._standing_rect(proj._to_screen(at.x(), at.y()) - centre);
    }
  return box;
}

QString selection_status(const Json& sel) {
  const size_t n = selection_items(sel).size();
  if (n > 1) return QString::number(n) + QStringLiteral(" selected · R rotates · Del removes · drag to move");
  return jr::str(sel, "kind") == "object" ? QStringLiteral("R rotates · Del removes · drag to move")
                                          : QStringLiteral("Del removes · drag to move");
}
}  // namespace canvas
