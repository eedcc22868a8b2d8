#include "zevador_edit/canvas/canvas_input.h"

#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QMouseEvent>

namespace {
// Placing and painting with the tool the shelf armed; the full pointer handling replaces this.
void use_tool(Editor& ed, const PickResult& at) {
  if (!at.ok) return;
  const std::string mode = jr::str(ed.canvas.tool, "mode", "move");
  EditTarget target{ed.doc._map(), ed.canvas.sel, nullptr, ed.doc.default_tile.toStdString()};
  bool changed = false;
  if (mode == "entity") {
    const Placed placed = _place_entity(target, jr::object(ed.canvas.tool, "person"), at, ed.canvas.snap_on);
    changed = placed.done;
    if (placed.tool_to_move) {
      ed.canvas.tool = {{"mode", "move"}};
      ed._refresh_build_ui();
    }
  } else {
    changed = _apply(target, ed.canvas.tool, at.x, at.y);
  }
  if (changed) ed.doc.touch();
  ed._refresh_status();
  if (ed.map_view) ed.map_view->update();
}
}  // namespace

void _canvas_input(Editor& ed, QEvent* e) {
  if (!ed.doc._has_map()) return;
  auto* m = dynamic_cast<QMouseEvent*>(e);
  if (!m) return;
  const std::string mode = jr::str(ed.canvas.tool, "mode", "move");
  if (m->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton && mode != "move") {
    const PickResult at = _pick(ed, m->position());
    use_tool(ed, at);
    ed.canvas._painting = at.ok && (mode == "ground" || mode == "erase");
  } else if (m->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
    ed.canvas._painting = false;
  } else if (m->type() == QEvent::MouseMove && ed.canvas._painting) {
    use_tool(ed, _pick(ed, m->position()));
  }
}
