// The region tool: a drag marks a rectangle of cells, which Ctrl+C copies and Ctrl+X cuts.
#include "zevador_edit/canvas/cell_drag.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
namespace {
class RegionTool final : public Tool {
 public:
  std::string_view mode() const override { return "region"; }

  void press(EditorModel& m, const PickResult& at) const override { begin_cells(m, at, CellDrag::Purpose::Region); }
  void move(EditorModel& m, const PickResult& at) const override { follow_cells(m, at); }
  void release(EditorModel& m) const override { finish_cells(m); }
  void overlay(const EditorModel& m, MapOverlay& o) const override {
    // The live drag goes first, and the kept region is filled in only if the box is still None.
    // Swapping the two would let the old region stand in the way of the rectangle being drawn.
    cells_overlay(m, o, MapOverlay::Box::Region);
    if (o.box == MapOverlay::Box::None && !m.canvas.region.empty()) {
      o.box = MapOverlay::Box::Region;
      // Shows the marked region again on later frames, after the drag that made it has ended.
      o.cells = m.canvas.region;
    }
  }

  QString status(const Json&) const override {
    return QStringLiteral("Drag over cells to mark a region · Ctrl+C copies it, Ctrl+V pastes");
  }
  Qt::CursorShape cursor() const override { return Qt::CrossCursor; }
  const char* rail_button() const override { return "tool_region"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_region", "⬚", "Select a region to copy or cut", false, Qt::Key_M};
  }
};
}  // namespace

// Built on the first call and kept until the program ends, so the table in tools() can hold its
// address.
const Tool& region_tool() {
  static const RegionTool t;
  return t;
}
}  // namespace canvas
