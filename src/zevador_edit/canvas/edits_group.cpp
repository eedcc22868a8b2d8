// The edits of a selection of several things: rotate, delete, duplicate and drag, each one edit.
#include "zevador_edit/canvas/edits_group.h"

#include "common/uid.h"
#include "zevador_edit/canvas/edit_values.h"
#include "zevador_edit/canvas/selection.h"

#include <algorithm>
#include <unordered_set>

using namespace edit_values;

namespace edits {
namespace {
// The group's things still on the level: object cells and entity ids.
struct Members {
  // Row-major indexes, y * width + x, so they hold only for the map size they were read with.
  std::vector<int> cells;
  std::vector<Json> ids;
  std::unordered_set<std::string> id_texts;  // ids compare as text, as the selection compares them
  bool has(const Json& id) const { return !id.is_null() && id_texts.count(jr::as_text(id).toStdString()) > 0; }
};

// Resolves the selection against the level as it is now. Things that item_there no longer finds
// are dropped, which lets the callers dereference cell_object for each cell without a check. An id
// whose text was already met is not listed again.
Members members(const Json& map, const Json& sel) {
  Members m;
  for (const Json& item : canvas::selection_items(sel)) {
    if (!canvas::item_there(map, item)) continue;
    if (jr::str(item, "kind") == "object")
      m.cells.push_back(int(jr::whole(item, "index", -1)));
    else if (m.id_texts.insert(jr::as_text(item["id"]).toStdString()).second)
      m.ids.push_back(item["id"]);
  }
  return m;
}

Json object_item(int i) { return {{"kind", "object"}, {"index", i}}; }
Json entity_item(const Json& id) { return {{"kind", "entity"}, {"id", id}}; }

// Entities of the group, by their place in the level's list.
template <class Fn>
void each_member_entity(const Json& map, const Members& m, Fn fn) {
  const Json& l = jr::list(map, "entities");
  for (size_t k = 0; k < l.size(); ++k)
    if (m.has(id_of(l[k]))) fn(k, l[k]);
}

bool fits(MapSize s, QPoint c) { return inside(s, c.x(), c.y()); }

// Whether the group can stand moved by (dx, dy): objects on free cells of the level (or cells the
// group leaves), entities on the level.
bool room_for(const Json& map, MapSize s, const Members& m, int dx, int dy, bool moving) {
  // Cells the group itself occupies, which a move may land on because they are emptied first. With
  // objects at 5 and 6 moved by dx = 1, 5 lands on 6 and is accepted; a copy by the same offset is
  // refused.
  std::unordered_set<int> own(m.cells.begin(), m.cells.end());
  for (const int i : m.cells) {
    // Column and row are shifted and checked apart, because a shifted index alone would wrap into
    // the next row: on a map 10 wide, cell 9 with dx = 1 gives x = 10 and is refused, although
    // index 10 is a cell.
    const int x = i % s.w + dx, y = i / s.w + dy;
    if (!inside(s, x, y)) return false;
    const int to = y * s.w + x;
    if (cell_object(map, to) && !(moving && own.count(to))) return false;
  }
  bool ok = true;
  each_member_entity(map, m, [&](size_t, const Json& e) {
    // When copying, a hero stays where it is, so its shifted place must not rule the offset out.
    const bool copied = moving || jr::str(e, "kind") != "player";
    if (copied && !fits(s, standing_cell(e) + QPoint(dx, dy))) ok = false;
  });
  return ok;
}

// The cells the copied things cover (a hero stays behind), as a rectangle.
CellRect copied_extent(const Json& map, MapSize s, const Members& m) {
  std::vector<QPoint> at;
  for (const int i : m.cells) at.emplace_back(i % s.w, i / s.w);
  each_member_entity(map, m, [&](size_t, const Json& e) {
    if (jr::str(e, "kind") != "player") at.push_back(standing_cell(e));
  });
  // A group with nothing to copy, such as a lone hero, yields the default rectangle, which
  // duplicate_group tests with empty().
  if (at.empty()) return {};
  CellRect r{at[0].x(), at[0].y(), at[0].x(), at[0].y()};
  for (const QPoint p : at) r = {std::min(r.x0, p.x()), std::min(r.y0, p.y()), std::max(r.x1, p.x()), std::max(r.y1, p.y())};
  return r;
}

// Adds whole cells to the exact position, so a fraction survives: x = 2.3 moved by 2 becomes 4.3.
void shift_entity(Json& e, int dx, int dy) {
  e["x"] = number_json(jr::real(e, "x") + dx);
  e["y"] = number_json(jr::real(e, "y") + dy);
}
}  // namespace

std::vector<Json> things_in(const Json& map, const CellRect& r) {
  const MapSize s = map_size(map);
  const CellRect in = r.inside(s);
  std::vector<Json> out;
  if (!s.drawable() || in.empty()) return out;
  for (int y = in.y0; y <= in.y1; ++y)
    for (int x = in.x0; x <= in.x1; ++x)
      if (cell_object(map, y * s.w + x)) out.push_back(object_item(y * s.w + x));
  for (const Json& e : jr::list(map, "entities")) {
    const QPoint c = standing_cell(e);
    // The item names its entity by id alone, so an entity without one cannot be listed.
    if (e.is_object() && in.contains(c.x(), c.y()) && !id_of(e).is_null()) out.push_back(entity_item(e["id"]));
  }
  return out;
}

bool rotate_group(EditTarget t) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s)) return false;
  bool turned = false;
  for (const int i : members(t.map, t.sel).cells) {
    Json o = *cell_object(t.map, i);
    const int64_t rot = jr::whole(o, "rot", 0) % 4;
    // The remainder of a negative turn is negative in C++, hence the + 4 before the quarter is
    // added: -1 gives 3, then 0; a stored 3 also goes to 0.
    o["rot"] = ((rot + 4) % 4 + 1) % 4;
    // set_cell stands left of the || so that it still runs for the remaining objects once one has
    // turned.
    turned = set_cell(t.map, CellList::objects, i, std::move(o), t.rec) || turned;
  }
  return turned;
}

bool delete_group(EditTarget t) {
  const MapSize s = map_size(t.map);
  // The members must be read before the next line, since t.sel refers to the caller's record and
  // is emptied there, even when begin then refuses the edit.
  const Members m = members(t.map, t.sel);
  t.sel = no_selection();
  if (!begin(t, s)) return false;
  bool removed = false;
  for (const int i : m.cells) removed = set_cell(t.map, CellList::objects, i, nullptr, t.rec) || removed;
  if (!m.ids.empty()) {
    Json& l = entities_for_edit(t.map, t.rec);
    l.erase(std::remove_if(l.begin(), l.end(), [&](const Json& e) { return m.has(id_of(e)); }), l.end());
    note_entities_after(t.map, t.rec);
    removed = true;
  }
  return removed;
}

bool duplicate_group(EditTarget t) {
  const MapSize s = map_size(t.map);
  if (!begin(t, s) || !prepare_cells(t.map, t.pad_tile, t.rec, t.room)) return false;
  const Members m = members(t.map, t.sel);
  const CellRect box = copied_extent(t.map, s, m);
  if (box.empty()) return false;
  // A shift by the full extent keeps the copies clear of the originals: columns 2 to 4 are 3 wide
  // and go to 5 to 7. The first offset with room wins, and nothing is copied before room_for has
  // accepted it.
  const int offsets[4][2] = {{box.w(), 0}, {0, box.h()}, {-box.w(), 0}, {0, -box.h()}};
  for (const auto& d : offsets) {
    if (!room_for(t.map, s, m, d[0], d[1], false)) continue;
    std::vector<Json> copies;
    for (const int i : m.cells) {
      const Json& o = *cell_object(t.map, i);
      const int to = (i / s.w + d[1]) * s.w + i % s.w + d[0];
      // Only obj and rot are carried over. The contains checks are needed because operator[] on a
      // const Json must not be given a missing key.
      set_cell(t.map, CellList::objects, to, {{"obj", o.contains("obj") ? o["obj"] : Json("")}, {"rot", o.contains("rot") ? o["rot"] : Json(0)}}, t.rec);
      copies.push_back(object_item(to));
    }
    // Copies are gathered apart and appended after the walk, because growing the list during it
    // could invalidate the references being walked.
    std::vector<Json> made;
    each_member_entity(t.map, m, [&](size_t, const Json& e) {
      if (jr::str(e, "kind") == "player") return;  // a hero is never duplicated
      Json copy = e;
      copy["id"] = ids::_uid().toStdString();
      shift_entity(copy, d[0], d[1]);
      made.push_back(std::move(copy));
    });
    if (!made.empty()) {
      Json& l = entities_for_edit(t.map, t.rec);
      for (Json& e : made) {
        // The id is read before the entity is moved into the list and left empty.
        copies.push_back(entity_item(e["id"]));
        l.push_back(std::move(e));
      }
      note_entities_after(t.map, t.rec);
    }
    t.sel = canvas::selection_of(copies);
    return true;
  }
  return false;
}

bool move_group(EditTarget t, int dx, int dy) {
  const MapSize s = map_size(t.map);
  if ((dx == 0 && dy == 0) || !begin(t, s) || !prepare_cells(t.map, t.pad_tile, t.rec, t.room)) return false;
  const Members m = members(t.map, t.sel);
  if ((m.cells.empty() && m.ids.empty()) || !room_for(t.map, s, m, dx, dy, true)) return false;
  std::vector<Json> moved_objects, items;
  // Three passes, so that members may land on each other's cells. With objects at 5 and 6 moved by
  // one, writing 5 to 6 directly would overwrite the second object before it was read, and
  // clearing 6 later would remove the first.
  for (const int i : m.cells) moved_objects.push_back(*cell_object(t.map, i));
  for (const int i : m.cells) set_cell(t.map, CellList::objects, i, nullptr, t.rec);
  for (size_t k = 0; k < m.cells.size(); ++k) {
    const int i = m.cells[k], to = (i / s.w + dy) * s.w + i % s.w + dx;
    set_cell(t.map, CellList::objects, to, std::move(moved_objects[k]), t.rec);
    items.push_back(object_item(to));
  }
  if (!m.ids.empty()) {
    Json& l = entities_for_edit(t.map, t.rec);
    for (Json& e : l)
      if (m.has(id_of(e))) shift_entity(e, dx, dy);
    note_entities_after(t.map, t.rec);
    for (const Json& id : m.ids) items.push_back(entity_item(id));
  }
  // Objects are selected by their new indexes, while entities keep the ids they had.
  t.sel = canvas::selection_of(items);
  return true;
}
}  // namespace edits
