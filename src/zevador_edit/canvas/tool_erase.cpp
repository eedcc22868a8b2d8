// The bulldozer: a press removes what stands in the cell, a drag goes on removing.
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
namespace {
class EraseTool final : public Tool {
 public:
  std::string_view mode() const override { return "erase"; }

  void press(EditorModel& m, const PickResult& at) const override {
    if (!at.ok) return;
    m.canvas._gesture = m.history.begin_gesture();
    _apply(m, at.x, at.y, m.canvas._gesture);
    m.canvas._painting = true;
  }

  void move(EditorModel& m, const PickResult& at) const override {
    if (m.canvas._painting && at.ok) _apply(m, at.x, at.y, m.canvas._gesture);
  }

  bool apply(edits::EditTarget t, const Json&, int x, int y) const override { return edits::bulldoze(t, x, y); }

  QString status(const Json&) const override { return QStringLiteral("Click an object to remove it"); }
  const char* rail_button() const override { return "tool_erase"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_erase", "✖", "Bulldoze: click things to remove them", true};
  }
};
}  // namespace

const Tool& erase_tool() {
  static const EraseTool t;
  return t;
}

Json erase_tool_record() { return {{"mode", "erase"}}; }
}  // namespace canvas
