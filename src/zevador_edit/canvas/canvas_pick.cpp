/*
 * Reads what lies at a pick and arms a tool that places the same again, without changing the
 * level. A person or object that is hit goes before the ground, so the tile is taken only when
 * neither is. Each case builds a tool record and ends in picked.
 */
#include "zevador_edit/canvas/canvas_pick.h"

#include "zevador_edit/canvas/canvas_area.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/inspector_texts.h"

namespace canvas {
namespace {
// A placed person as the entity tool's person: everything it carries but where it stands and its id.
Json person_of(const Json& entity) {
  Json p = entity;
  for (const char* key : {"id", "x", "y"}) p.erase(key);
  return p;
}

void picked(EditorModel& m, Json record, const QString& name) {
  // Looked up while record still holds its contents, as the next line moves them away. The message
  // follows arming because arm_tool refreshes the status line.
  const Tool& t = tool_for(record);
  arm_tool(m, std::move(record));
  say(m, QStringLiteral("Picked up ") + name + QStringLiteral(" · ") + t.status(m.canvas.tool));
}
}  // namespace

bool _pick_up(EditorModel& m, const PickResult& at) {
  if (!at.ok || !m.doc._has_map()) return false;
  const Json& map = m.doc._map();
  const Json hit = _hit_test(map, at);
  if (jr::str(hit, "kind") == "entity") {
    const Json& e = selected_entity(map, hit);
    picked(m, entity_tool_record(person_of(e)), display_name(e, QStringLiteral("Character")));
    return true;
  }
  if (jr::str(hit, "kind") == "object") {
    const Json& o = *cell_object(map, int(jr::whole(hit, "index", 0)));
    const QString id = jr::text(o, "obj");
    Json record = object_tool_record(id);
    // Brings any stored turn into 0 to 3, negative ones too: 6 becomes 2, and -1 gives -1 + 4 = 3.
    record["rot"] = ((jr::whole(o, "rot", 0) % 4) + 4) % 4;
    picked(m, std::move(record), display_name(jr::object(jr::object(m.doc.palette, "objects"), id.toStdString()), id));
    return true;
  }
  // Cells are numbered row by row: in a level 10 wide, x = 3, y = 2 is cell 23.
  const std::string tile = cell_ground(map, at.y * map_size(map).w + at.x, m.doc.default_tile.toStdString());
  const std::optional<Json> same_tool = tool_for(m.canvas.tool).with_ground(m.canvas.tool, tile);
  m.canvas.last_tile = tile;
  picked(m, same_tool ? *same_tool : ground_tool_record(tile), ground_name(m, tile));
  return true;
}
}  // namespace canvas
