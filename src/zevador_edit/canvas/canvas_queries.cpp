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
  if (jr::str(sel, "kind") != "object") return !_sel_entity(m).empty();
  const Json& map = m.doc._map();
  const int64_t i = jr::whole(sel, "index", -1);
  return i >= 0 && i < map_size(map).cells() && cell_object(map, int(i));
}
}  // namespace canvas
