/*
 * Turns a plan written as rows of letters into the JSON record of a level. level_preset walks the
 * cells row by row, so cell (x, y) lies at index y * w + x in both lists, and asks id_of to turn
 * each letter into an id; entity then makes one record for each placed thing.
 */
#include "server/kit/levels.h"

namespace {
// The first match wins, and rot is written only on a match, so callers set it beforehand.
const char* id_of(const std::vector<CellKey>& keys, char c, int* rot) {
  for (const CellKey& k : keys)
    if (k.letter == c) {
      if (rot) *rot = k.rot;
      return k.id;
    }
  return nullptr;
}

Json entity(const Placed& p) {
  Json e = {{"id", p.id}, {"kind", p.kind}, {"refId", ""}, {"sprite", p.sprite}, {"name", p.name},
            {"x", p.x},   {"y", p.y}};
  // Merged last, so a field in more replaces a basic one of the same name.
  if (p.more.is_object())
    for (const auto& [k, v] : p.more.items()) e[k] = v;
  return e;
}
}  // namespace

Json level_preset(const LevelPlan& p) {
  // The first ground row sets the width; longer rows are cut to it.
  const int h = int(p.ground.size()), w = h ? int(p.ground[0].size()) : 0;
  Json ground = Json::array(), objects = Json::array(), entities = Json::array();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A letter outside the key reads as grass and as nothing standing: the level still draws.
      const char* g = x < int(p.ground[y].size()) ? id_of(p.ground_keys, p.ground[y][x], nullptr) : nullptr;
      ground.push_back(g ? g : "grass");
      int rot = 0;
      const char* o = y < int(p.objects.size()) && x < int(p.objects[y].size())
                          ? id_of(p.object_keys, p.objects[y][x], &rot)
                          : nullptr;
      objects.push_back(o ? Json{{"obj", o}, {"rot", rot}} : Json());
    }
  for (const Placed& e : p.placed) entities.push_back(entity(e));
  Json map = {{"id", p.id},         {"name", p.name},         {"w", w},
              {"h", h},             {"ground", std::move(ground)}, {"objects", std::move(objects)},
              {"entities", std::move(entities)}, {"goal", {{"kind", "reach"}, {"text", p.goal}}}};
  return {{"id", p.id}, {"name", p.name}, {"blurb", p.blurb}, {"map", std::move(map)}};
}
