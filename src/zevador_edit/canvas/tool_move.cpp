// The move tool: a press selects what stands there and drags it (the whole selection when it holds
// that thing), Shift+click adds to the selection or takes out, a drag from empty ground draws a
// rubber band around what to select, and a press off the level pans.
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_keys.h"
#include "zevador_edit/canvas/cell_drag.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
namespace {
class MoveTool final : public Tool {
 public:
  std::string_view mode() const override { return "move"; }

  void press(EditorModel& m, const PickResult& at) const override {
    CanvasState& c = m.canvas;
    const Json hit = at.ok ? _hit_test(m.doc._map(), at) : Json::object();
    const bool shift = c._press_mods & ADD_TO_SELECTION;
    c._gesture = m.history.begin_gesture();
    if (!at.ok) {
      c._panning = true;
      return select(m, Json::object());
    }
    if (hit.empty()) {
      begin_cells(m, at, CellDrag::Purpose::Select, shift);
      if (!shift) select(m, Json::object());
      return;
    }
    if (shift) {
      select(m, toggled(c.sel, hit));
      return m._refresh_status();  // says how many are selected
    }
    c._drag_sel = true;
    c._drag_cell = QPoint(at.x, at.y);
    select(m, is_group(c.sel) && selection_holds(c.sel, hit) ? c.sel : hit);  // the bar hides while the drag lasts
  }

  void move(EditorModel& m, const PickResult& at) const override {
    if (m.canvas._cells.on()) return follow_cells(m, at);
    if (!m.canvas._drag_sel || !at.ok) return;
    if (is_group(m.canvas.sel))
      _move_group(m, at, m.canvas._gesture);
    else
      _move_sel(m, at, m.canvas._gesture);
  }

  void release(EditorModel& m) const override {
    finish_cells(m);
    if (std::exchange(m.canvas._drag_sel, false)) m.note(Aspect::Selection);  // the bar comes back
  }

  void overlay(const EditorModel& m, MapOverlay& o) const override { cells_overlay(m, o, MapOverlay::Box::Select); }

  QString status(const Json&) const override {
    return QStringLiteral("Drag things to move them · pick something below to place");
  }
  const char* rail_button() const override { return "tool_move"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_move", "✥", "Move and select", false, Qt::Key_V};
  }
};
}  // namespace

const Tool& move_tool() {
  static const MoveTool t;
  return t;
}

Json move_tool_record() { return {{"mode", "move"}}; }
}  // namespace canvas
