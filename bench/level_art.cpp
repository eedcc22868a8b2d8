/*
 * Gathers a level's images by id in one pass over its cells and entities, then serves them by
 * lookup alone. FrozenArt refers to the LevelArt it was given, so that must outlive it.
 */
#include "level_art.h"

#include "zevador_edit/document/map_cells.h"

namespace {
void take(LevelArt::Images& into, const std::string& id, const QImage& (MapArt::*get)(const std::string&),
          MapArt& source) {
  // Looked up first, so an id used by many cells is fetched from source once.
  if (!into.count(id)) into.emplace(id, (source.*get)(id));
}
}  // namespace

LevelArt::LevelArt(MapArt& source, const MapScene& sc) {
  if (!sc.map) return;
  const MapSize s = map_size(*sc.map);
  // The same ids paint_map asks for: each cell's ground and object, each entity's sprite.
  for (int i = 0; s.drawable() && i < s.cells(); ++i) {
    take(ground, cell_ground(*sc.map, i, sc.default_tile), &MapArt::ground_art, source);
    if (const Json* o = cell_object(*sc.map, i)) take(objects, jr::str(*o, "obj"), &MapArt::object_art, source);
  }
  for (const Json& e : jr::list(*sc.map, "entities"))
    if (e.is_object()) take(sprites, jr::str(e, "sprite"), &MapArt::sprite_art, source);
}

const QImage& FrozenArt::find(const LevelArt::Images& m, const std::string& id) {
  // Static because find returns a reference, which must stay valid after a miss.
  static const QImage kNone;
  const auto it = m.find(id);
  return it == m.end() ? kNone : it->second;
}
