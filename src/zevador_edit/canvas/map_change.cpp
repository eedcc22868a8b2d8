/*
 * Edits a level's JSON record and keeps enough of each edit to replay or reverse it. Cell edits
 * first make the lists long enough with prepare_cells, then write through set_cell, or through
 * write_entry with note_run; entity edits sit between entities_for_edit and note_entities_after.
 * What they note gathers in a MapChange, and absorb joins a later change to an earlier one.
 * redo_change pads, then writes runs, cells and entities; undo_change restores the noted lists,
 * then takes back cells before runs, so overlapping writes end at their oldest value.
 */
#include "zevador_edit/canvas/map_change.h"

#include <algorithm>

namespace {
const char* list_key(CellList l) { return l == CellList::ground ? "ground" : "objects"; }

KeyState key_state(const Json& map, const char* key) {
  const Json* v = jr::at(map, key);
  return v ? KeyState{true, *v} : KeyState{};
}

void put_key(Json& map, const char* key, const KeyState& s) {
  if (s.present)
    map[key] = s.value;
  else
    map.erase(key);
}

bool cells_whole(const Json& map, MapSize s) {
  for (const char* key : {"ground", "objects"}) {
    const Json* l = jr::at(map, key);
    if (!l || !l->is_array() || l->size() < size_t(s.cells())) return false;
  }
  return true;
}

// The change belongs to a level of exactly this size: cell indices mean the same cells.
bool same_level(const Json& map, const MapChange& c) {
  const MapSize s = map_size(map);
  return map.is_object() && s.w == c.size.w && s.h == c.size.h;
}

size_t length_of(const Json& map, const char* key) {
  const Json* l = jr::at(map, key);
  return l && l->is_array() ? l->size() : 0;
}

// A value that is not a list is replaced by an empty one, so its old content survives only in the
// KeyState noted beforehand. A list already longer than `to` stays as it is.
void grow(Json& map, const char* key, size_t to, const Json& fill) {
  Json& l = map[key];
  if (!l.is_array()) l = Json::array();
  while (l.size() < to) l.push_back(fill);
}

int64_t text_size(const Json& v) { return int64_t(jr::dump(v).size()); }

Json* list_of(Json& map, CellList list) {
  auto it = map.find(list_key(list));
  return it != map.end() && it->is_array() ? &*it : nullptr;
}

// An index outside the list is skipped, so replaying never lengthens a list: redo has to pad
// first, and undo can pass over cells that the restored, shorter list does not hold.
void put_cell(Json& map, const CellEdit& e, const Json& value) {
  Json* l = list_of(map, e.list);
  if (l && e.index >= 0 && size_t(e.index) < l->size()) (*l)[size_t(e.index)] = value;
}

void put_run(Json& map, const CellRun& r, const Json& value) {
  Json* l = list_of(map, r.list);
  if (!l) return;
  for (const int i : r.indices)
    if (i >= 0 && size_t(i) < l->size()) write_entry((*l)[size_t(i)], value);
}

// A run taken in after cells of its own change would be replayed before them: such a run (no edit
// makes one today) becomes cells, so the order stays the order the edits were made in.
void runs_as_cells(std::vector<CellRun>& runs, std::vector<CellEdit>& into) {
  for (const CellRun& r : runs)
    for (const int i : r.indices) into.push_back({r.list, i, r.before, r.after});
  runs.clear();
}
}  // namespace

void MapChange::absorb(MapChange&& later) {
  // When both changes padded, the earlier one's lists are kept, since those are what undo must
  // return to.
  if (!padded && later.padded) {
    padded = true;
    ground_before = std::move(later.ground_before);
    objects_before = std::move(later.objects_before);
    pad_tile = std::move(later.pad_tile);
  }
  // Lengths are end states, so the larger wins, while growth adds up: ground_to 40 then 100 gives
  // 100, but text_growth 300 then 50 gives 350.
  ground_to = std::max(ground_to, later.ground_to);
  objects_to = std::max(objects_to, later.objects_to);
  text_growth += later.text_growth;
  out_of_room = out_of_room || later.out_of_room;
  // Must run before the two moves below: it empties later.runs and puts their cells ahead of
  // later.cells, the order in which they were made.
  if (!cells.empty()) runs_as_cells(later.runs, cells);
  for (CellRun& r : later.runs) runs.push_back(std::move(r));
  for (CellEdit& e : later.cells) cells.push_back(std::move(e));
  if (later.entities_changed) {
    if (!entities_changed) entities_before = std::move(later.entities_before);
    entities_changed = true;
    entities_after = std::move(later.entities_after);
  }
}

bool redo_change(Json& map, const MapChange& c) {
  if (!same_level(map, c)) return false;
  if (c.padded) {
    // A target of 0 marks a list that was not padded; calling grow on it would still turn a
    // missing key into an empty list.
    if (c.ground_to) grow(map, "ground", c.ground_to, Json(c.pad_tile));
    if (c.objects_to) grow(map, "objects", c.objects_to, Json());
  }
  for (const CellRun& r : c.runs) put_run(map, r, r.after);
  for (const CellEdit& e : c.cells) put_cell(map, e, e.after);
  if (c.entities_changed) put_key(map, "entities", c.entities_after);
  return true;
}

bool undo_change(Json& map, const MapChange& c) {
  if (!same_level(map, c)) return false;
  if (c.entities_changed) put_key(map, "entities", c.entities_before);
  // The lists as they were when first padded (an edit may pad midway, after some of its cells),
  // then the cells and runs, last first: each ends as it was before the change.
  if (c.padded) {
    // Say cell 3 of a 10-entry list went from null to A, then the list was padded for cell 49. The
    // list noted here already holds A, and only the cell's own record below brings back null.
    put_key(map, "ground", c.ground_before);
    put_key(map, "objects", c.objects_before);
  }
  for (auto it = c.cells.rbegin(); it != c.cells.rend(); ++it) put_cell(map, *it, it->before);
  for (auto it = c.runs.rbegin(); it != c.runs.rend(); ++it) put_run(map, *it, it->before);
  return true;
}

// `need` must be a cell of the level, not negative; the overload below turns a negative one into
// the last cell. The returns before the padding leave the map as it was.
bool prepare_cells(Json& map, const std::string& pad_tile, MapChange* rec, const RoomLeft& room, CellList list,
                   int need) {
  const MapSize s = map_size(map);
  if (!s.drawable() || !map.is_object()) return false;
  if (cells_whole(map, s)) return true;
  const char* key = list_key(list);
  // A short list that already holds the cell will do, so the room is not asked for. Looking with
  // jr::at first keeps map[key] from creating a missing key.
  if (jr::at(map, key) && map[key].is_array() && size_t(need) < map[key].size()) return true;
  const int64_t ground_entry = text_size(Json(pad_tile)) + 1, object_entry = 5;  // "tile", and null,
  const size_t cells = size_t(s.cells());
  const size_t have_ground = length_of(map, "ground"), have_objects = length_of(map, "objects");
  // With 100 cells, 40 ground entries, full objects and the tile "grass" (7 bytes quoted, 8 with
  // its comma), this is 60 * 8 = 480. The min keeps the unsigned subtraction from wrapping when a
  // list is longer than the level.
  const int64_t whole = int64_t(cells - std::min(cells, have_ground)) * ground_entry +
                        int64_t(cells - std::min(cells, have_objects)) * object_entry;
  // The room is counted before the edit: what this edit already added comes off it.
  const int64_t left = room ? room() - (rec ? rec->text_growth : 0) : INT64_MAX;
  size_t ground_to = cells, objects_to = cells;
  int64_t cost = whole;
  const bool partial = whole > left;
  if (partial) {
    // Too large to pad whole: only the written list, only up to the written cell.
    ground_to = have_ground;
    objects_to = have_objects;
    size_t& to = list == CellList::ground ? ground_to : objects_to;
    // Holding 40 entries and needing cell 49 costs 50 - 40 = 10 entries. `to` is a reference, so
    // raising it below sets the chosen list's target.
    cost = int64_t(size_t(need) + 1 - std::min(size_t(need) + 1, to)) * (list == CellList::ground ? ground_entry : object_entry);
    if (cost > left) {
      if (rec) rec->out_of_room = true;
      return false;
    }
    to = std::max(to, size_t(need) + 1);
  }
  if (rec) {
    // Noted before grow touches the lists, and only at the first padding, so a second one in the
    // same change cannot overwrite the original state.
    if (!rec->padded) {
      rec->padded = true;
      rec->ground_before = key_state(map, "ground");
      rec->objects_before = key_state(map, "objects");
      rec->pad_tile = pad_tile;
    }
    if (!partial || list == CellList::ground) rec->ground_to = std::max(rec->ground_to, ground_to);
    if (!partial || list == CellList::objects) rec->objects_to = std::max(rec->objects_to, objects_to);
    rec->text_growth += cost;
  }
  if (!partial || list == CellList::ground) grow(map, "ground", ground_to, Json(pad_tile));
  if (!partial || list == CellList::objects) grow(map, "objects", objects_to, Json());
  return true;
}

bool prepare_cells(Json& map, const std::string& pad_tile, MapChange* rec, const RoomLeft& room, int need) {
  const MapSize s = map_size(map);
  if (!s.drawable()) return false;
  const int last = need < 0 ? int(s.cells() - 1) : need;
  // If the first call pads both lists whole, the second finds nothing left to do.
  return prepare_cells(map, pad_tile, rec, room, CellList::ground, last) &&
         prepare_cells(map, pad_tile, rec, room, CellList::objects, last);
}

bool set_cell(Json& map, CellList list, int i, Json value, MapChange* rec) {
  auto it = map.is_object() ? map.find(list_key(list)) : map.end();
  if (it == map.end() || !it->is_array() || i < 0 || size_t(i) >= it->size()) return false;
  Json& cell = (*it)[size_t(i)];
  // An equal value is neither written nor noted, so painting over a cell with what it holds leaves
  // nothing to undo.
  if (cell == value) return false;
  if (rec) {
    // Measured and copied before the move below replaces the cell: "sand" to "grass" adds 1 byte.
    rec->text_growth += text_size(value) - text_size(cell);
    rec->cells.push_back({list, i, cell, value});
  }
  cell = std::move(value);
  return true;
}

void write_entry(Json& cell, const Json& value) {
  if (cell.is_string() && value.is_string())
    *cell.get_ptr<std::string*>() = *value.get_ptr<const std::string*>();
  else
    cell = value;
}

// Runs without cells or without a difference are dropped, so they do not make empty() false.
// Unlike set_cell, this leaves text_growth alone.
void note_run(MapChange* rec, CellRun run) {
  if (rec && !run.indices.empty() && run.before != run.after) rec->runs.push_back(std::move(run));
}

Json& entities_for_edit(Json& map, MapChange* rec) {
  // Noted before map["entities"] can create the key, so undo can erase a list that was absent.
  if (rec && !rec->entities_changed) {
    rec->entities_changed = true;
    rec->entities_before = key_state(map, "entities");
  }
  Json& l = map["entities"];
  if (!l.is_array()) l = Json::array();
  return l;
}

void note_entities_after(const Json& map, MapChange* rec) {
  if (!rec || !rec->entities_changed) return;
  rec->entities_after = key_state(map, "entities");
  const KeyState& b = rec->entities_before;
  // Presence is compared too, because an absent key and one holding null both carry a null value.
  if (b.present == rec->entities_after.present && b.value == rec->entities_after.value) rec->entities_changed = false;
}
