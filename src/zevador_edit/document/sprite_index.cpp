/*
 * Maps each sprite reference to its position in the placeables list. rebuild starts afresh, add
 * continues at indexed_, and find confirms the hit against the list it is given.
 */
#include "zevador_edit/document/sprite_index.h"

void SpriteIndex::rebuild(const Json& placeables) {
  at_.clear();
  indexed_ = 0;
  index_from(placeables, 0);
}

// With 3 entries indexed and 5 now in the list, only positions 3 and 4 are read.
void SpriteIndex::add(const Json& placeables) { index_from(placeables, indexed_); }

void SpriteIndex::index_from(const Json& placeables, size_t first) {
  if (!placeables.is_array()) return;
  at_.reserve(placeables.size());
  for (size_t i = first; i < placeables.size(); ++i) {
    const QString ref = jr::text(placeables[i], "sprite");
    // The first carrier of a reference keeps it, as a scan from the front finds it.
    if (!ref.isEmpty()) at_.emplace(ref.toStdString(), i);
  }
  indexed_ = placeables.size();
}

const Json* SpriteIndex::find(const Json& placeables, const QString& ref) const {
  if (ref.isEmpty() || !placeables.is_array()) return nullptr;
  const auto it = at_.find(ref.toStdString());
  if (it == at_.end() || it->second >= placeables.size()) return nullptr;
  const Json& p = placeables[it->second];
  // A list replaced without a rebuild may hold another sprite here, so a mismatch counts as not
  // found.
  return jr::text(p, "sprite") == ref ? &p : nullptr;
}
