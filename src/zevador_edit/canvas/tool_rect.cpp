// The rectangle tool: a drag draws out a rectangle of cells, painted with the tool's ground on release.
#include "zevador_edit/canvas/cell_drag.h"
#include "zevador_edit/canvas/ground_records.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
namespace {
class RectTool final : public Tool {
 public:
  std::string_view mode() const override { return "rect"; }

  // The tool object is const and shared, so the drag's state is kept through m. Press, move and
  // release must reach the helpers in the order begin, follow, finish. The Fill purpose is the one
  // the paint tool's Shift drag uses.
  void press(EditorModel& m, const PickResult& at) const override { begin_cells(m, at, CellDrag::Purpose::Fill); }
  void move(EditorModel& m, const PickResult& at) const override { follow_cells(m, at); }
  void release(EditorModel& m) const override { finish_cells(m); }
  void overlay(const EditorModel& m, MapOverlay& o) const override { cells_overlay(m, o, MapOverlay::Box::Fill); }

  QString status(const Json&) const override { return QStringLiteral("Drag a rectangle to paint it with the ground"); }
  Qt::CursorShape cursor() const override { return Qt::CrossCursor; }
  const char* rail_button() const override { return "tool_rect"; }
  std::optional<RailEntry> rail() const override {
    return RailEntry{"tool_rect", "▢", "Paint a rectangle of ground (Shift with paint)", false, Qt::Key_U};
  }
  // The base version would give a record with only a mode; this one needs a ground too, taken from
  // rail_ground.
  Json rail_record(const EditorModel& m) const override { return ground_record(mode(), rail_ground(m)); }
  QString holds(const Json& record) const override { return ground_held(record); }
  // Ignores the old record and builds one with this tool's mode, so changing the ground keeps the
  // rectangle tool armed.
  std::optional<Json> with_ground(const Json&, const std::string& tile) const override { return ground_record(mode(), tile); }
  bool places() const override { return true; }
};
}  // namespace

const Tool& rect_tool() {
  static const RectTool t;
  return t;
}
}  // namespace canvas
