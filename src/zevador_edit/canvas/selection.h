#pragma once
// Questions about the canvas selection record ({"kind": "object", "index"} or {"kind": "entity", "id"}).
#include "common/json_read.h"

#include <QPointF>

#include <string>
#include <unordered_set>
#include <vector>

namespace canvas {
/// Whether two ids name the same thing (compared as text; a missing id names nothing).
bool same_id(const Json& a, const Json& b);
/// Whether sel is the object in cell index.
bool _is_sel_object(const Json& sel, int64_t index);
/// Whether sel is the entity with this id.
bool _is_sel_entity(const Json& sel, const Json& id);
/// The selected entity of map, or an empty record when sel is none or it is gone.
const Json& selected_entity(const Json& map, const Json& sel);
/// Map coordinates of the selected thing on map, or (-1, -1); a group's first thing still there.
QPointF selection_anchor(const Json& map, const Json& sel);

/// Whether sel holds several things: {"kind": "group", "items": [one-thing selections]}.
bool is_group(const Json& sel);
/// The things a selection holds, each as a one-thing selection: itself, a group's items, or none.
std::vector<Json> selection_items(const Json& sel);
/// The selection of these things: nothing, the one thing, or a group; repeats count once.
Json selection_of(const std::vector<Json>& items);
/// Whether sel holds the one-thing selection item.
bool selection_holds(const Json& sel, const Json& item);
/// sel with item added, or taken out when sel held it (a Shift+click).
Json toggled(const Json& sel, const Json& item);
/// Whether a one-thing selection names something on map.
bool item_there(const Json& map, const Json& item);
/// sel without the things that are no longer on map (after an undo, say).
Json still_there(const Json& map, const Json& sel);

/// Which objects and entities a selection holds, looked up in constant time while a frame is drawn.
class SelectionSet {
 public:
  explicit SelectionSet(const Json* sel);
  bool object(int64_t index) const;
  bool entity(const Json& id) const;

 private:
  std::unordered_set<int64_t> cells_;
  std::unordered_set<std::string> ids_;
};
}  // namespace canvas
