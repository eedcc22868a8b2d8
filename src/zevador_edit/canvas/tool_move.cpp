// The move tool: a press selects what stands there and drags it, or pans from an empty spot.
#include "zevador_edit/canvas/canvas_edits.h"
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
    (hit.empty() ? c._panning : c._drag_sel) = true;
    c._gesture = m.history.begin_gesture();
    select(m, hit);  // the bar hides while the drag lasts
  }

  void move(EditorModel& m, const PickResult& at) const override {
    if (m.canvas._drag_sel && at.ok) _move_sel(m, at, m.canvas._gesture);
  }

  void release(EditorModel& m) const override {
    if (std::exchange(m.canvas._drag_sel, false)) m.note(Aspect::Selection);  // the bar comes back
  }

  QString status(const Json&) const override {
    return QStringLiteral("Drag things to move them · pick something below to place");
  }
  const char* rail_button() const override { return "tool_move"; }
  std::optional<RailEntry> rail() const override { return RailEntry{"tool_move", "✥", "Move and select"}; }
};
}  // namespace

const Tool& move_tool() {
  static const MoveTool t;
  return t;
}

Json move_tool_record() { return {{"mode", "move"}}; }
}  // namespace canvas
