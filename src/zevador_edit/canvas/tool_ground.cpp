// The paint tool: a press paints the cell under the pointer with its ground, a drag every cell it
// reaches; with Shift the drag is a rectangle, painted on release.
#include "zevador_edit/canvas/ground_records.h"
#include "zevador_edit/canvas/stroke_tool.h"
#include "zevador_edit/canvas/tools.h"

namespace canvas {
namespace {
class GroundTool final : public StrokeTool {
 public:
  std::string_view mode() const override { return "ground"; }

  bool apply(edits::EditTarget t, const Json& record, int x, int y) const override {
    return edits::paint_ground(t, jr::str(record, "tile"), x, y);
  }

  QString status(const Json&) const override { return QStringLiteral("Click or drag across tiles to paint"); }
  const char* rail_button() const override { return "tool_paint"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_paint", "▨", "Paint the ground", false, Qt::Key_B};
  }
  Json rail_record(const EditorModel& m) const override { return ground_record(mode(), rail_ground(m)); }
  QString holds(const Json& record) const override { return ground_held(record); }
  std::optional<Json> with_ground(const Json&, const std::string& tile) const override { return ground_record(mode(), tile); }
  bool places() const override { return true; }

 protected:
  CellDrag::Purpose shift_purpose() const override { return CellDrag::Purpose::Fill; }
  MapOverlay::Box shift_box() const override { return MapOverlay::Box::Fill; }
};
}  // namespace

const Tool& ground_tool() {
  static const GroundTool t;
  return t;
}

Json ground_tool_record(const std::string& tile) { return ground_record("ground", tile); }
}  // namespace canvas
