/*
 * Holds the default behaviour of a tool and finds the tool for a record. The record's "mode" is
 * compared with each tool's mode() in table order, and the first match is returned. Tools are
 * shared const objects, so what changes during a gesture is kept in the model, not in them.
 */
#include "zevador_edit/canvas/tools.h"

#include <QKeyEvent>

namespace canvas {
namespace {
// Where a record names a tool this editor does not know.
class InertTool final : public Tool {
 public:
  std::string_view mode() const override { return {}; }
  void press(EditorModel&, const PickResult&) const override {}
  QString status(const Json&) const override { return {}; }
  const char* rail_button() const override { return ""; }
};
}  // namespace

void Tool::move(EditorModel&, const PickResult&) const {}
void Tool::release(EditorModel&) const {}
bool Tool::key(EditorModel&, const QKeyEvent&) const { return false; }
bool Tool::apply(edits::EditTarget, const Json&, int, int) const { return false; }
// The mode is copied into a std::string for the record; for the bulldozer this gives {"mode":
// "erase"}.
Json Tool::rail_record(const EditorModel&) const { return {{"mode", std::string(mode())}}; }
QString Tool::holds(const Json&) const { return {}; }
PlacementGhost Tool::ghost(const Json&) const { return {}; }
void Tool::overlay(const EditorModel&, MapOverlay&) const {}
std::optional<Json> Tool::with_ground(const Json&, const std::string&) const { return std::nullopt; }

const std::vector<const Tool*>& tools() {
  // A new tool must be added here, or its records end up at the inert tool.
  static const std::vector<const Tool*> all = {&move_tool(),   &ground_tool(), &fill_tool(),
                                               &rect_tool(),   &pick_tool(),   &region_tool(),
                                               &erase_tool(),  &object_tool(), &entity_tool(),
                                               &paste_tool()};
  return all;
}

const Tool& tool_for(const Json& record) {
  static const InertTool inert;
  const std::string mode = jr::str(record, "mode", "move");
  for (const Tool* t : tools())
    if (t->mode() == mode) return *t;
  return inert;
}
}  // namespace canvas
