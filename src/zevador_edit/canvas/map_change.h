#pragma once
// What one edit did to a level's record: enough to take it back and to do it again, key for key.
#include "common/json_read.h"
#include "zevador_edit/document/map_cells.h"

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
  bool padded = false;          ///< short or ill-typed cell lists were made whole first
  KeyState ground_before, objects_before;
  std::string pad_tile;
  bool entities_changed = false;
  KeyState entities_before, entities_after;

  /// Whether the record holds nothing to undo.
  bool empty() const { return cells.empty() && runs.empty() && !padded && !entities_changed; }
  /// Takes in a later change of the same level (the next cell of a stroke, the next step of a drag).
  void absorb(MapChange&& later);
};

/// Does the change again on map; false when map is not a level of the size it was made on.
bool redo_change(Json& map, const MapChange& c);
/// Takes the change back on map; false when map is not a level of the size it was made on.
bool undo_change(Json& map, const MapChange& c);

/// Makes every cell of map addressable (padding short lists with pad_tile), noting the lists as they were.
/// False when map has no drawable size.
bool prepare_cells(Json& map, const std::string& pad_tile, MapChange* rec);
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
