// Pasting: the copied region follows the pointer, faint, and a press places it there.
#include "zevador_edit/canvas/canvas_clipboard.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

namespace canvas {
namespace {
class PasteTool final : public Tool {
 public:
  std::string_view mode() const override { return "paste"; }

  void press(EditorModel& m, const PickResult& at) const override {
    if (at.ok) _paste_at(m, at);
  }
  void overlay(const EditorModel& m, MapOverlay& o) const override {
    const std::shared_ptr<const Json>& clip = m.canvas.clip;
    const int w = int(jr::whole(m.doc._map(), "w", 0));
    // A width of 0 has to stop here, because the cell number is divided by it below; a negative
    // hover_cell names no cell.
    if (!clip || m.canvas.hover_cell < 0 || w <= 0) return;
    // A bare pointer into the clip that the canvas state shares, so the overlay must not be used
    // after that clip is let go.
    o.clip = clip.get();
    // Cells are numbered row by row: with w 20, cell 47 is x 7, y 2.
    o.clip_at = paste_origin(*clip, m.canvas.hover_cell % w, m.canvas.hover_cell / w);
    o.box = MapOverlay::Box::Region;
    // Both corners are inclusive, hence the - 1: a 3 by 2 clip at (5,4) spans (5,4) to (7,5).
    o.cells = {o.clip_at.x(), o.clip_at.y(), o.clip_at.x() + int(jr::whole(*clip, "w", 1)) - 1,
               o.clip_at.y() + int(jr::whole(*clip, "h", 1)) - 1};
  }

  QString status(const Json& record) const override {
    return QStringLiteral("Click to place the copied %1 × %2 cells · Esc puts them back")
        .arg(jr::whole(record, "w", 0))
        .arg(jr::whole(record, "h", 0));
  }
  Qt::CursorShape cursor() const override { return Qt::DragCopyCursor; }
  const char* rail_button() const override { return "tool_move"; }
  bool places() const override { return true; }
};
}  // namespace

const Tool& paste_tool() {
  static const PasteTool t;
  return t;
}

Json paste_tool_record(const Json& clip) {
  return {{"mode", "paste"}, {"w", jr::whole(clip, "w", 0)}, {"h", jr::whole(clip, "h", 0)}};
}
}  // namespace canvas
