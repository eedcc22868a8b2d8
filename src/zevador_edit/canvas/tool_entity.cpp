// Placing a person of the creator's own things: each press places one; a hero only once.
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"

namespace canvas {
namespace {
class EntityTool final : public Tool {
 public:
  std::string_view mode() const override { return "entity"; }

  void press(EditorModel& m, const PickResult& at) const override {
    // Goes straight to _place_entity with the whole pick result; apply keeps the base answer,
    // false, for this tool.
    if (at.ok) _place_entity(m, at);
  }

  QString status(const Json& record) const override {
    // A person without a name reads as "Click a tile to place them".
    const QString name = jr::text(jr::object(record, "person"), "name", QStringLiteral("them"));
    return QStringLiteral("Click a tile to place ") + name + QStringLiteral(" · Esc puts them back");
  }
  // This tool has no rail entry of its own, so the move button shows as armed.
  const char* rail_button() const override { return "tool_move"; }
  QString holds(const Json& record) const override { return shelf::placeable_key(jr::object(record, "person")); }
  PlacementGhost ghost(const Json& record) const override {
    return {PlacementGhost::Art::Sprite, jr::str(jr::object(record, "person"), "sprite")};
  }
};
}  // namespace

const Tool& entity_tool() {
  static const EntityTool t;
  return t;
}

// Carries the whole person, which status, holds and ghost read back under the same "person" key.
Json entity_tool_record(const Json& person) { return {{"mode", "entity"}, {"person", person}}; }
}  // namespace canvas
