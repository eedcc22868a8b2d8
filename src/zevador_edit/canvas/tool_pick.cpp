// The eyedropper: a press takes the person, the object or the ground under the pointer into the
// tool that places it (Alt+click does the same with any placing tool).
#include "zevador_edit/canvas/canvas_pick.h"
#include "zevador_edit/canvas/tools.h"

namespace canvas {
namespace {
class PickTool final : public Tool {
 public:
  std::string_view mode() const override { return "pick"; }

  void press(EditorModel& m, const PickResult& at) const override { _pick_up(m, at); }

  QString status(const Json&) const override {
    return QStringLiteral("Click a person, an object or the ground to pick it up");
  }
  Qt::CursorShape cursor() const override { return Qt::CrossCursor; }
  const char* rail_button() const override { return "tool_pick"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_pick", "◉", "Pick up what is under the pointer (Alt+click)", false, Qt::Key_I};
  }
};
}  // namespace

const Tool& pick_tool() {
  static const PickTool t;
  return t;
}
}  // namespace canvas
