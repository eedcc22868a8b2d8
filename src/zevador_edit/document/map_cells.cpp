/*
 * Reads and pads the per-cell lists of a map, whose lengths need not match w times h. The readers
 * check the index against the list itself, while ensure_cells takes its cell count from map_size.
 */
#include "zevador_edit/document/map_cells.h"

MapSize map_size(const Json& map) {
  const int64_t w = jr::whole(map, "w", 0), h = jr::whole(map, "h", 0);
  // Bounding each side first keeps w * h within int64_t. 4096 by 1024 gives exactly 2^22 and
  // passes; 4096 by 1025 yields {}.
  if (w <= 0 || h <= 0 || w > kMaxMapCells || h > kMaxMapCells || w * h > kMaxMapCells) return {};
  return {int(w), int(h)};
}

std::string cell_ground(const Json& map, int i, const std::string& fallback) {
  const Json& g = jr::list(map, "ground");
  if (i < 0 || size_t(i) >= g.size()) return fallback;
  const Json& id = g[size_t(i)];
  // Any other entry is read as text like every field: 5 names ground "5", which no palette holds.
  return id.is_string() ? id.get<std::string>() : jr::as_text(id, QString()).toStdString();
}

const Json* cell_object(const Json& map, int i) {
  const Json& o = jr::list(map, "objects");
  if (i < 0 || size_t(i) >= o.size()) return nullptr;
  const Json& c = o[size_t(i)];
  return c.is_object() && c.contains("obj") ? &c : nullptr;
}

void ensure_cells(Json& map, const std::string& default_tile) {
  const MapSize s = map_size(map);
  if (!s.drawable() || !map.is_object()) return;
  // An ill-typed list is replaced whole, then padded below; a list that is too long keeps its
  // surplus.
  if (!map["ground"].is_array()) map["ground"] = Json::array();
  if (!map["objects"].is_array()) map["objects"] = Json::array();
  while (map["ground"].size() < size_t(s.cells())) map["ground"].push_back(default_tile);
  while (map["objects"].size() < size_t(s.cells())) map["objects"].push_back(nullptr);
}
