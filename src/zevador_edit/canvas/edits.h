#pragma once
// The level edits as pure operations on a map record, its selection record and an undo record.
// They take no widget and no model: the tools and the canvas run them, tests call them directly.
#include "common/json_read.h"
#include "zevador_edit/canvas/map_change.h"
#include "zevador_edit/canvas/pick.h"

#include <functional>
#include <string>

namespace edits {
/// The level an edit works on, the canvas selection it updates, and where it notes what changed.
struct EditTarget {
  Json& map;                       ///< the level's record, changed in place
  Json& sel;                       ///< the selection record: empty, {"kind": "object", "index"} or {"kind": "entity", "id"}
  MapChange* rec = nullptr;        ///< receives what changed, for undo; nullptr notes nothing
  std::string pad_tile = "grass";  ///< ground for the cells that a short ground list lacks
  RoomLeft room;                   ///< how much the save body may still grow; empty: no bound
};

/// What placing a person did.
struct Placed {
  bool done = false;          ///< an entity was placed (and selected)
  bool tool_to_move = false;  ///< a hero was placed: the tool goes back to move
};

/// The empty selection record.
Json no_selection();
/// The position of an entity placed or moved at a pick: the cell's whole coordinates with snapping,
/// else the fractional point held within 0.3 cells of the cell's centre.
QPointF snapped(const PickResult& at, bool snap_on);

/// Paints cell (x, y) with the ground tile; false outside the map.
bool paint_ground(EditTarget t, const std::string& tile, int x, int y);
/// Puts a new placed object in cell (x, y), replacing what was there, and empties the selection.
bool place_object(EditTarget t, const std::string& obj, int64_t rot, int x, int y);
/// Removes the object of cell (x, y) and every entity whose rounded position is the cell, and
/// empties the selection.
bool bulldoze(EditTarget t, int x, int y);
/// Places the person (a placeable) at the pick; a hero replaces the level's hero.
Placed place_person(EditTarget t, const Json& person, const PickResult& at, bool snap_on);
/// Moves the selection to the pick during a drag; whether anything moved.
bool move_selection(EditTarget t, const PickResult& at, bool snap_on);
/// Turns the selected object (every object of a group) a quarter; whether it turned.
bool rotate_selected(EditTarget t);
/// Removes the selected thing (or group) and empties the selection; whether the level changed.
bool delete_selected(EditTarget t);
/// Changes the entity with that id on the level as change says (its other keys stay); whether it changed.
bool change_entity(EditTarget t, const Json& id, const std::function<bool(Json& entity)>& change);
/// Copies the selected object to its first free neighbour, or a non-hero entity one cell right;
/// a group is copied beside itself (edits_group.h). The copy becomes the selection. Whether a copy was made.
bool duplicate_selected(EditTarget t);
}  // namespace edits
