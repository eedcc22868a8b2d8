// Placing a palette object: each press puts one in the cell under the pointer.
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"

namespace canvas {
namespace {
class ObjectTool final : public Tool {
 public:
  std::string_view mode() const override { return "object"; }

  void press(EditorModel& m, const PickResult& at) const override {
    // Leaving here keeps a press outside the map from beginning a gesture.
    if (!at.ok) return;
    // Begun anew at each press, so two presses never share a gesture.
    m.canvas._gesture = m.history.begin_gesture();
    _apply(m, at.x, at.y, m.canvas._gesture);
    m.canvas._painting = false;  // dragging places nothing more
  }

  bool apply(edits::EditTarget t, const Json& record, int x, int y) const override {
    // A record without "rot" is placed with rotation 0.
    return edits::place_object(t, jr::str(record, "obj"), jr::whole(record, "rot", 0), x, y);
  }

  QString status(const Json&) const override { return QStringLiteral("Click a tile to place · Esc puts it back"); }
  const char* rail_button() const override { return "tool_move"; }
  // The key is built from "obj" alone, so a record's rotation does not change which card is
  // marked.
  QString holds(const Json& record) const override { return shelf::object_key(jr::text(record, "obj")); }
  PlacementGhost ghost(const Json& record) const override {
    return {PlacementGhost::Art::Object, jr::str(record, "obj")};
  }
};
}  // namespace

const Tool& object_tool() {
  static const ObjectTool t;
  return t;
}

// Starts unrotated. The key names must match what apply, holds and ghost read, and "mode" must
// match mode() for tool_for to find this class.
Json object_tool_record(const QString& id) { return {{"mode", "object"}, {"obj", id.toStdString()}, {"rot", 0}}; }
}  // namespace canvas
