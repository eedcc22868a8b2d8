#pragma once
// What one edit did to a level's record: enough to take it back and to do it again, key for key.
#include "common/json_read.h"
#include "zevador_edit/document/map_cells.h"

#include <functional>
#include <string>
#include <vector>

/// A key of a record: its value, or that it was absent.
struct KeyState {
  bool present = false;
  Json value;
};

enum class CellList : uint8_t { ground, objects };

/// One cell entry that an edit changed.
struct CellEdit {
  CellList list;
  int index;
  Json before, after;
};

/// Many cells of one list that one edit changed from the same value to the same value (a fill):
/// one record for all of them, so a fill of a million cells notes a million indices, not values.
struct CellRun {
  CellList list;
  std::vector<int> indices;
  Json before, after;
};

struct MapChange {
  MapSize size;                ///< the level's size when recorded; a level of another size refuses it
  std::vector<CellEdit> cells;  ///< in the order they were made
  std::vector<CellRun> runs;    ///< made before the cells above (absorb keeps it so)
  bool padded = false;          ///< short or ill-typed cell lists were made longer first
  KeyState ground_before, objects_before;
  std::string pad_tile;
  size_t ground_to = 0, objects_to = 0;  ///< the lengths the lists were made when padded
  bool entities_changed = false;
  KeyState entities_before, entities_after;
  /// Bytes the change added to the level's JSON text through its cells and padding (entities are
  /// not counted): what a bound on the save body's size follows.
  int64_t text_growth = 0;
  /// A cell was not written: padding up to it would have passed the room the save body has left.
  bool out_of_room = false;

  /// Whether the record holds nothing to undo.
  bool empty() const { return cells.empty() && runs.empty() && !padded && !entities_changed; }
  /// Takes in a later change of the same level (the next cell of a stroke, the next step of a drag).
  void absorb(MapChange&& later);
};

/// Does the change again on map; false when map is not a level of the size it was made on.
bool redo_change(Json& map, const MapChange& c);
/// Takes the change back on map; false when map is not a level of the size it was made on.
bool undo_change(Json& map, const MapChange& c);

/// Bytes the save body may still grow by (it is asked only when a list must grow); empty: no bound.
using RoomLeft = std::function<int64_t()>;

/// Makes cell `need` of `list` writable on a map whose lists may be short or ill-typed, noting the
/// lists as they were. Both lists are made whole when that fits the room left; otherwise only
/// `list`, only up to `need`, so a level too large to pad whole still takes edits near what it holds;
/// past the room nothing changes and the change says out_of_room. False when map has no drawable
/// size or the room is short.
bool prepare_cells(Json& map, const std::string& pad_tile, MapChange* rec, const RoomLeft& room, CellList list,
                   int need);
/// The same for both lists, up to cell need (every cell when need is negative), for edits that may
/// write either.
bool prepare_cells(Json& map, const std::string& pad_tile, MapChange* rec, const RoomLeft& room, int need = -1);
/// Sets cell i of a prepared map, noting it when the value differs; whether it changed.
bool set_cell(Json& map, CellList list, int i, Json value, MapChange* rec);
/// The entity list of map for changing (made when missing or not a list), noted before the first change.
Json& entities_for_edit(Json& map, MapChange* rec);
/// Writes value into a cell entry; a text over a text reuses the entry's own string, so writing a
/// million short ground ids allocates nothing.
void write_entry(Json& cell, const Json& value);
/// Notes cells that an edit wrote from one value to another with write_entry, as one run.
void note_run(MapChange* rec, CellRun run);
/// Notes the entity list as it stands as the change's after state (drops the note when nothing changed).
void note_entities_after(const Json& map, MapChange* rec);
