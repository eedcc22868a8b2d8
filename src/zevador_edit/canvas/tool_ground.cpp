// The paint tool: a press paints the cell under the pointer with its ground, a drag every cell it reaches.
#include "zevador_edit/canvas/stroke_tool.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"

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
  std::optional<RailEntry> rail() const override { return RailEntry{"tool_paint", "▨", "Paint the ground"}; }

  Json rail_record(const EditorModel& m) const override {
    const std::string& last = m.canvas.last_tile;
    return ground_tool_record(last.empty() ? m.doc.default_tile.toStdString() : last);
  }

  QString holds(const Json& record) const override { return shelf::ground_key(jr::text(record, "tile")); }
};
}  // namespace

const Tool& ground_tool() {
  static const GroundTool t;
  return t;
}

Json ground_tool_record(const std::string& tile) { return {{"mode", "ground"}, {"tile", tile}}; }
}  // namespace canvas
