#pragma once
// Level records for the edit tests: small, with keys the editor does not know at every depth.
#include "common/json_read.h"
#include "zevador_edit/canvas/pick.h"

#include <string>

namespace edit_maps {
/// A w by h grass level with a house at cell (1, 1) and an npc at (3, 2), each carrying unknown keys.
inline Json level(int w = 6, int h = 5) {
  Json ground = Json::array(), objects = Json::array();
  for (int i = 0; i < w * h; ++i) {
    ground.push_back("grass");
    objects.push_back(nullptr);
  }
  objects[size_t(1 * w + 1)] = {{"obj", "house"}, {"rot", 0}, {"tint", "#102030"}};
  return {{"id", "lvl"},
          {"name", "Test"},
          {"w", w},
          {"h", h},
          {"ground", ground},
          {"objects", objects},
          {"entities", Json::array({{{"id", "n1"}, {"kind", "npc"}, {"x", 3}, {"y", 2}, {"mood", {{"calm", true}}}}})},
          {"goal", {{"kind", "reach"}, {"text", "Go"}}},
          {"weather", {{"rain", 3}}}};
}

/// The pick of cell (x, y) with fractions (fx, fy); ok when inside a w by h map.
inline PickResult at(int x, int y, double fx, double fy, int w = 6, int h = 5) {
  return {x, y, fx, fy, x >= 0 && x < w && y >= 0 && y < h};
}
inline PickResult at(int x, int y) { return at(x, y, x, y); }

inline const Json& cell(const Json& map, const char* list, int x, int y) {
  return map[list][size_t(y * map["w"].get<int>() + x)];
}
}  // namespace edit_maps
