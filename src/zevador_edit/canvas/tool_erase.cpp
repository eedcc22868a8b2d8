// The bulldozer: a press removes what stands in the cell, a drag goes on removing; with Shift the
// drag is a rectangle, cleared on release.
#include "zevador_edit/canvas/stroke_tool.h"
#include "zevador_edit/canvas/tools.h"

namespace canvas {
namespace {
class EraseTool final : public StrokeTool {
 public:
  std::string_view mode() const override { return "erase"; }

  bool apply(edits::EditTarget t, const Json&, int x, int y) const override { return edits::bulldoze(t, x, y); }

  QString status(const Json&) const override { return QStringLiteral("Click an object to remove it"); }
  const char* rail_button() const override { return "tool_erase"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_erase", "✖", "Bulldoze: click things to remove them", true, Qt::Key_E};
  }

 protected:
  CellDrag::Purpose shift_purpose() const override { return CellDrag::Purpose::Clear; }
  MapOverlay::Box shift_box() const override { return MapOverlay::Box::Clear; }
};
}  // namespace

const Tool& erase_tool() {
  static const EraseTool t;
  return t;
}

Json erase_tool_record() { return {{"mode", "erase"}}; }
}  // namespace canvas
