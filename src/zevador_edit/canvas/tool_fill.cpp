// The fill tool: a press fills the area of equal ground under the pointer, its cells joined by
// their sides, with the tool's ground.
#include "zevador_edit/canvas/canvas_area.h"
#include "zevador_edit/canvas/ground_records.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
namespace {
class FillTool final : public Tool {
 public:
  std::string_view mode() const override { return "fill"; }

  void press(EditorModel& m, const PickResult& at) const override {
    if (at.ok) _fill(m, at.x, at.y, jr::str(m.canvas.tool, "tile"));
  }

  QString status(const Json&) const override { return QStringLiteral("Click an area to fill it with the ground"); }
  Qt::CursorShape cursor() const override { return Qt::PointingHandCursor; }
  const char* rail_button() const override { return "tool_fill"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_fill", "▣", "Fill an area with the ground", false, Qt::Key_G};
  }
  Json rail_record(const EditorModel& m) const override { return ground_record(mode(), rail_ground(m)); }
  QString holds(const Json& record) const override { return ground_held(record); }
  std::optional<Json> with_ground(const Json&, const std::string& tile) const override { return ground_record(mode(), tile); }
  bool places() const override { return true; }
};
}  // namespace

const Tool& fill_tool() {
  static const FillTool t;
  return t;
}
}  // namespace canvas
