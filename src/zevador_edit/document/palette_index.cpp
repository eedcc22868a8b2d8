/*
 * Notes each entry's position during rebuild and jumps straight to it in entry, which checks the
 * id again before trusting the position.
 */
#include "zevador_edit/document/palette_index.h"

namespace {
// Lives as long as the program, so a miss can return a reference to it.
const Json kEmpty = Json::object();
const char* const kTables[] = {"ground", "objects", "sprites"};
}  // namespace

void PaletteIndex::rebuild(const Json& palette) {
  at_.clear();
  for (const char* name : kTables) {
    const Json& t = jr::object(palette, name);
    auto& positions = at_[name];
    positions.reserve(t.size());
    size_t i = 0;
    for (auto it = t.begin(); it != t.end(); ++it, ++i) positions.emplace(it.key(), i);
  }
}

const Json& PaletteIndex::entry(const Json& palette, const std::string& table, const std::string& id) const {
  const Json& t = jr::object(palette, table);
  const auto tab = at_.find(table);
  if (tab == at_.end()) return kEmpty;
  const auto pos = tab->second.find(id);
  if (pos == tab->second.end() || pos->second >= t.size()) return kEmpty;
  const auto& kv = *(t.get_ref<const Json::object_t&>().begin() + ptrdiff_t(pos->second));
  // If the palette changed after rebuild, another id may sit at this position; the caller then
  // gets the empty entry, not the wrong one.
  return kv.first == id && kv.second.is_object() ? kv.second : kEmpty;
}
