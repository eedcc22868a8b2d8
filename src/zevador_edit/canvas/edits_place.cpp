// Placing a person (a placeable of the shelf) as an entity of the level.
#include "common/uid.h"
#include "zevador_edit/canvas/edit_values.h"

#include <algorithm>

using namespace edit_values;

namespace edits {
namespace {
Json entity_for(const Json& person, QPointF at) {
  const std::string kind = jr::str(person, "kind", "npc");
  Json e = {{"id", ids::_uid().toStdString()},
            {"kind", kind},
            {"refId", jr::str(person, "refId")},
            {"sprite", jr::str(person, "sprite")},
            {"name", jr::str(person, "name", "Character")},
            {"x", number_json(at.x())},
            {"y", number_json(at.y())}};
  for (const char* key : {"behaviour", "hp", "damage", "speed", "itemKind", "effect"})
    if (const Json* v = jr::at(person, key)) e[key] = *v;
  // A person taken up from the level (the eyedropper) says what it said there.
  const Json* said = jr::at(person, "dialogue");
  const bool has_lines = said && said->is_array() && !said->empty() &&
                         std::all_of(said->begin(), said->end(), [](const Json& l) { return l.is_string(); });
  if (kind == "npc") e["dialogue"] = has_lines ? *said : Json::array({"Hello!"});
  return e;
}
}  // namespace

Placed place_person(EditTarget t, const Json& person, const PickResult& at, bool snap_on) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !inside(s, at.x, at.y)) return {};
  Json e = entity_for(person, snapped(at, snap_on));
  const bool hero = e["kind"] == "player";
  Json& l = entities_for_edit(t.map, t.rec);  // a level without a list gets one
  if (hero) l.erase(std::remove_if(l.begin(), l.end(), [](const Json& o) { return jr::str(o, "kind") == "player"; }), l.end());
  t.sel = {{"kind", "entity"}, {"id", e["id"]}};
  l.push_back(std::move(e));
  note_entities_after(t.map, t.rec);
  return {true, hero};
}
}  // namespace edits
