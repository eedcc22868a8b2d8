#pragma once
// Finding the placeable that carries a sprite reference without walking the list: the shelf asks
// once per card, and a scan per card made a shelf of a thousand placeables quadratic.
#include "common/json_read.h"
#include "common/keyed_hash.h"

#include <string>
#include <unordered_map>

class SpriteIndex {
 public:
  /// Indexes every entry of placeables (a list; anything else indexes nothing).
  void rebuild(const Json& placeables);
  /// Indexes the entries appended to placeables since the last rebuild or add (a list replaced
  /// as a whole needs a rebuild).
  void add(const Json& placeables);
  /// The first entry of placeables whose "sprite" reads as ref, or nullptr.
  const Json* find(const Json& placeables, const QString& ref) const;

 private:
  void index_from(const Json& placeables, size_t first);
  // Positions, not pointers, so a copied document still finds its own entries; the references come
  // from outside, hashed under the process's secret key.
  std::unordered_map<std::string, size_t, KeyedHash, std::equal_to<>> at_;
  size_t indexed_ = 0;
};
