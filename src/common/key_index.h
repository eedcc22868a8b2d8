#pragma once
// Finding an object's earlier entry of a key while the object is read, in time that stays linear
// whatever the keys: slots hold an entry's position and part of its key's keyed hash.
#include "common/keyed_hash.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class KeyIndex {
 public:
  /// An index hashing under key (tests pass a known one; everything else the process's).
  explicit KeyIndex(const HashKey& key = process_hash_key()) : key_(key) {}

  /// The position of an earlier entry equal to key, found through key_at(position); when there is
  /// none, pos is added for key and the result is empty.
  template <class KeyAt>
  std::optional<uint32_t> find_or_add(std::string_view key, uint32_t pos, const KeyAt& key_at) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const auto tag = uint32_t(keyed_hash(key, key_));
    for (size_t i = tag & mask_;; i = (i + 1) & mask_) {
      ++probes_;
      Slot& s = slots_[i];
      if (s.pos == 0) {
        s = {pos + 1, tag};
        ++count_;
        return std::nullopt;
      }
      if (s.tag == tag && key_at(s.pos - 1) == key) return s.pos - 1;
    }
  }

  /// Bytes the slots take.
  size_t bytes() const { return slots_.size() * sizeof(Slot); }
  /// Slots looked at so far: about one per key for any keys, unless the hash can be aimed at.
  size_t probes() const { return probes_; }

 private:
  struct Slot {
    uint32_t pos;  // position + 1; 0 is free
    uint32_t tag;  // the low half of the key's hash, which also places it
  };
  void grow();

  const HashKey& key_;
  std::vector<Slot> slots_;
  size_t mask_ = 0, count_ = 0, probes_ = 0;
};
