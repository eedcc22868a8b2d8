/*
 * Reads and edits the fields of one entity's JSON. The readers never alter it: a missing or
 * unusable value reads as a default and a number out of bounds is clamped. The field edits pass
 * through one comparing setter and the line edits test the list before touching it, so a refused
 * or idle edit returns false and leaves the entity as it was.
 */
#include "zevador_edit/canvas/person_fields.h"

#include "common/text.h"

#include <algorithm>
#include <cmath>

namespace person {
namespace {
// Indexing creates a missing key, so call this only once the edit is certain; a value that is no
// list is replaced by an empty one.
Json& dialogue_for_edit(Json& e) {
  Json& d = e["dialogue"];
  if (!d.is_array()) d = Json::array();
  return d;
}

// Only a stored value counts as equal: writing the default where the key is absent still stores it
// and returns true.
bool set(Json& e, const char* key, Json v) {
  if (const Json* now = jr::at(e, key); now && *now == v) return false;
  e[key] = std::move(v);
  return true;
}
}  // namespace

const Choice& behaviour() {
  static const Choice c{"behaviour", {"still", "patrol", "chase"}};
  return c;
}
const Choice& item_kind() {
  static const Choice c{"itemKind", {"coin", "gem", "heart", "potion", "key"}};
  return c;
}
const Choice& effect() {
  static const Choice c{"effect", {"coin", "heal"}};
  return c;
}

Offer offer_for(const std::string& kind) {
  if (kind == "player") return {true, false, false, false};
  if (kind == "enemy") return {true, true, false, false};
  if (kind == "item") return {false, false, true, false};
  if (kind == "npc" || kind.empty()) return {false, false, false, true};
  return {};  // scenery: a name only
}

int read(const Json& e, const Bound& b) {
  const Json* v = jr::at(e, b.key);
  // NaN marks a value that is no number, so it takes the default rather than a bound: hp 150 reads
  // 99, but an unusable hp reads 10.
  if (!v || !std::isfinite(jr::as_real(*v, std::nan("")))) return b.def;
  return int(std::clamp<int64_t>(jr::as_whole(*v, b.def), b.lo, b.hi));
}

std::string read(const Json& e, const Choice& c) {
  const std::string v = jr::str(e, c.key);
  for (const char* known : c.values)
    if (v == known) return v;
  // Compared by address, so callers must pass the reference effect() returns; a copy would miss
  // this branch. A potion without a valid effect reads "heal", a gem "coin".
  if (&c == &effect()) {
    const std::string item = read(e, item_kind());
    return item == "heart" || item == "potion" ? "heal" : "coin";
  }
  return c.values.front();
}

const Json& lines(const Json& e) { return jr::list(e, "dialogue"); }

bool set_name(Json& e, const QString& name) { return set(e, "name", cut_chars(name, NAME_CHARS).toStdString()); }

bool set_number(Json& e, const Bound& b, int64_t v) { return set(e, b.key, std::clamp<int64_t>(v, b.lo, b.hi)); }

bool set_choice(Json& e, const Choice& c, const std::string& v) {
  if (std::none_of(c.values.begin(), c.values.end(), [&](const char* k) { return v == k; })) return false;
  return set(e, c.key, v);
}

bool set_line(Json& e, int i, const QString& text) {
  const Json& d = lines(e);
  if (i < 0 || size_t(i) >= d.size()) return false;
  const std::string cut = cut_chars(text, LINE_CHARS).toStdString();
  // Compared after the cut, so typing past the limit changes nothing.
  if (d[size_t(i)] == Json(cut)) return false;
  dialogue_for_edit(e)[size_t(i)] = cut;
  return true;
}

bool add_line(Json& e) {
  if (lines(e).size() >= size_t(MAX_LINES)) return false;
  dialogue_for_edit(e).push_back("");
  return true;
}

bool remove_line(Json& e, int i) {
  if (i < 0 || size_t(i) >= lines(e).size()) return false;
  Json& d = dialogue_for_edit(e);
  d.erase(d.begin() + i);
  return true;
}

bool move_line(Json& e, int i, int by) {
  const int n = int(lines(e).size()), j = i + by;
  if (i < 0 || i >= n || j < 0 || j >= n || by == 0) return false;
  Json& d = dialogue_for_edit(e);
  std::swap(d[size_t(i)], d[size_t(j)]);
  return true;
}
}  // namespace person
