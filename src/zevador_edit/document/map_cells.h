#pragma once
// Safe cell access on map records from the service, whose lists may be short, long or ill-typed.
#include "common/json_read.h"

#include <string>

/// Cells at most this many are addressed; larger maps are treated as not drawable.
constexpr int64_t kMaxMapCells = int64_t(1) << 22;

struct MapSize {
  int w = 0, h = 0;
  bool drawable() const { return w > 0 && h > 0; }
  int cells() const { return w * h; }
};

/// The map's w and h; not drawable when either is 0 or less or the map is too large.
MapSize map_size(const Json& map);
/// The ground id of cell i read as text ("" for null, a record or a list), or fallback when the list lacks it.
std::string cell_ground(const Json& map, int i, const std::string& fallback);
/// The placed object at cell i (an object with "obj"), or nullptr when empty or ill-typed.
const Json* cell_object(const Json& map, int i);
/// Makes the ground and objects lists long enough to address every cell (for edits).
void ensure_cells(Json& map, const std::string& default_tile);
