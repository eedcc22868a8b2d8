#pragma once
// Keys and change stamps for a game's levels. A level's key stays with its record wherever it
// moves in the list and is never given to another level, also when ids repeat or are missing; it
// lives here only and is never saved. Stamps say which parts changed since a writer last saw them.
#include "common/json_read.h"

#include <cstdint>
#include <unordered_map>

class LevelStamps {
 public:
  /// The key of a level record (assigned when first seen); 0 for a level that is no record.
  uint64_t key_of(const Json& level);
  /// Forgets every key and stamp (a new document replaced the levels). Keys are never reused.
  void reset();

  /// Every part may have changed.
  void touch_all() { all_ = ++clock_; }
  /// Only the game's parts outside its levels changed.
  void touch_rest() { rest_ = ++clock_; }
  /// Only this level changed.
  void touch_level(uint64_t key) { if (key) level_[key] = ++clock_; }

  /// When the parts outside the levels last changed.
  uint64_t rest_stamp() const { return std::max(rest_, all_); }
  /// When the level with this key last changed.
  uint64_t level_stamp(uint64_t key) const;

 private:
  // A record's storage moves with it (a list growing, two levels swapped) and is freed only with
  // the record, which the editor does only when a new document replaces the levels.
  std::unordered_map<const void*, uint64_t> keys_;
  std::unordered_map<uint64_t, uint64_t> level_;
  uint64_t next_key_ = 1;
  uint64_t clock_ = 1, all_ = 1, rest_ = 1;
};
