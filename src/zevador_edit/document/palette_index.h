#pragma once
// Finding a palette entry by id without walking the table: the order-keeping tables of the
// document search every key, which a palette of many thousands of entries cannot afford per cell.
#include "common/json_read.h"
#include "common/keyed_hash.h"

#include <string>
#include <unordered_map>

class PaletteIndex {
 public:
  /// Indexes the "ground", "objects" and "sprites" tables of palette; call again whenever palette changes.
  void rebuild(const Json& palette);
  /// The entry of id in palette's table ("ground", "objects" or "sprites"), or an empty object.
  const Json& entry(const Json& palette, const std::string& table, const std::string& id) const;

 private:
  // Positions, not pointers, so a copied document still finds its own entries. The ids come from
  // outside: hashed under the process's secret key, so no palette can pile them on one slot.
  std::unordered_map<std::string, std::unordered_map<std::string, size_t, KeyedHash, std::equal_to<>>> at_;
};
