/*
 * Doubles the table and re-places entries by their stored tags, so no key is hashed again;
 * power-of-two sizes let mask_ replace a division.
 */
#include "common/key_index.h"

void KeyIndex::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{0, 0});
  mask_ = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.pos == 0) continue;
    size_t i = s.tag & mask_;
    while (slots_[i].pos != 0) i = (i + 1) & mask_;
    slots_[i] = s;
  }
}
