#include "zevador_edit/canvas/map_change.h"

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

Json* list_of(Json& map, CellList list) {
  auto it = map.find(list_key(list));
  return it != map.end() && it->is_array() ? &*it : nullptr;
}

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
  if (!padded && later.padded) {
    padded = true;
    ground_before = std::move(later.ground_before);
    objects_before = std::move(later.objects_before);
    pad_tile = std::move(later.pad_tile);
  }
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
  if (c.padded) ensure_cells(map, c.pad_tile);
  for (const CellRun& r : c.runs) put_run(map, r, r.after);
  for (const CellEdit& e : c.cells) put_cell(map, e, e.after);
  if (c.entities_changed) put_key(map, "entities", c.entities_after);
  return true;
}

bool undo_change(Json& map, const MapChange& c) {
  if (!same_level(map, c)) return false;
  if (c.entities_changed) put_key(map, "entities", c.entities_before);
  for (auto it = c.cells.rbegin(); it != c.cells.rend(); ++it) put_cell(map, *it, it->before);
  for (auto it = c.runs.rbegin(); it != c.runs.rend(); ++it) put_run(map, *it, it->before);
  if (c.padded) {
    put_key(map, "ground", c.ground_before);
    put_key(map, "objects", c.objects_before);
  }
  return true;
}

bool prepare_cells(Json& map, const std::string& pad_tile, MapChange* rec) {
  const MapSize s = map_size(map);
  if (!s.drawable() || !map.is_object()) return false;
  if (cells_whole(map, s)) return true;
  if (rec && !rec->padded) {
    rec->padded = true;
    rec->ground_before = key_state(map, "ground");
    rec->objects_before = key_state(map, "objects");
    rec->pad_tile = pad_tile;
  }
  ensure_cells(map, pad_tile);
  return true;
}

bool set_cell(Json& map, CellList list, int i, Json value, MapChange* rec) {
  auto it = map.is_object() ? map.find(list_key(list)) : map.end();
  if (it == map.end() || !it->is_array() || i < 0 || size_t(i) >= it->size()) return false;
  Json& cell = (*it)[size_t(i)];
  if (cell == value) return false;
  if (rec) rec->cells.push_back({list, i, cell, value});
  cell = std::move(value);
  return true;
}

void write_entry(Json& cell, const Json& value) {
  if (cell.is_string() && value.is_string())
    *cell.get_ptr<std::string*>() = *value.get_ptr<const std::string*>();
  else
    cell = value;
}

void note_run(MapChange* rec, CellRun run) {
  if (rec && !run.indices.empty() && run.before != run.after) rec->runs.push_back(std::move(run));
}

Json& entities_for_edit(Json& map, MapChange* rec) {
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
  if (b.present == rec->entities_after.present && b.value == rec->entities_after.value) rec->entities_changed = false;
}
