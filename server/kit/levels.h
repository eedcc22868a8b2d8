#pragma once
// The ready-made levels of the house kit, laid out as rows of letters: one letter a cell for
// the ground and one for what stands there, each level with its own key of letters.
#include "common/json_read.h"

#include <string>
#include <vector>

struct CellKey {
  char letter;
  const char* id;
  int rot = 0;
};

/// Someone or something on the level: the hero, a person, an enemy or an item.
struct Placed {
  const char* id;
  const char* kind;
  const char* name;
  const char* sprite;
  double x, y;
  Json more;  // behaviour, hp, damage, speed, itemKind, effect, dialogue
};

struct LevelPlan {
  const char* id;
  const char* name;
  const char* blurb;
  const char* goal;
  std::vector<CellKey> ground_keys, object_keys;
  std::vector<std::string> ground, objects;  // rows, top to bottom, all of equal length
  std::vector<Placed> placed;
};

/// Every ready-made level, in the order the shelf shows them.
const std::vector<LevelPlan>& level_plans();
/// A plan as a level preset: id, name, blurb and its map record (its cells row by row).
Json level_preset(const LevelPlan& plan);
