/*
 * Turns a stored game and its palette into the compact record the play script draws from. The
 * palette is read first, because its ground and object tables become lists and each id is
 * remembered as a position; levels then store those positions instead of ids, with -1 for an id
 * the palette lacks. Every level goes through the same palette, and its entities copy their
 * pictures from the palette's sprites. Values of the wrong type or out of range become defaults or
 * are clamped, and oversized lists are shortened.
 */
#include "server/play_data.h"

#include "common/text.h"
#include "server/http_util.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace play {
// The NaN fallback lets a value that is no number be told from a real 0, so it gives def instead
// of a clamped result. With limits 1 to 99 and default 10, a stored 250 gives 99 and a missing
// value gives 10.
int64_t bounded(const Json* v, int64_t lo, int64_t hi, int64_t def) {
  if (!v) return def;
  const double d = jr::as_real(*v, std::nan(""));
  if (!std::isfinite(d)) return def;
  return std::clamp(jr::as_whole(*v, def), lo, hi);
}

// Needs lo <= hi, as std::clamp does. A finite def is clamped too, so a default outside the range
// would not come back unchanged.
double bounded_real(const Json* v, double lo, double hi, double def) {
  const double d = v ? jr::as_real(*v, def) : def;
  return std::isfinite(d) ? std::clamp(d, lo, hi) : def;
}

// def replaces absent, null and structured values, not an empty string.
std::string cut(const Json* v, int n, const std::string& def) {
  if (!v || v->is_null() || v->is_object() || v->is_array()) return def;
  return cut_chars(jr::as_text(*v), n).toStdString();
}
}  // namespace play

namespace {
using Index = std::unordered_map<std::string, int>;

bool starts(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// An asset address of ours, or "" for an id this service cannot have made.
std::string asset_path(const std::string& id) { return is_id(id) ? "/api/asset/" + id + "/0" : std::string(); }

// Palette art as the script loads it: an address ("url") or SVG text ("svg"); {} draws nothing.
Json art(const Json& entry) {
  // The prefixes are tested before the fallback to SVG text, so a "t4:" entry with an unusable id
  // draws nothing instead of passing its reference on as markup.
  const std::string s = jr::str(entry, "svg");
  if (starts(s, "t4:")) {
    const std::string path = asset_path(s.substr(3));
    return path.empty() ? Json::object() : Json{{"url", path}};
  }
  if (starts(s, "data:image/")) return {{"url", s}};
  return s.empty() ? Json::object() : Json{{"svg", s}};
}

// One palette table as a list in document order, with each id's place in it.
Json art_table(const Json& table, const char* flag, bool flag_default, Index& index) {
  Json out = Json::array();
  // it.key() works for objects alone; the is_object test makes any other table an empty list.
  for (auto it = table.begin(); table.is_object() && it != table.end(); ++it) {
    // The size before the push is the place the entry is about to take, so the first id maps to 0.
    index.emplace(it.key(), int(out.size()));
    out.push_back({{"art", art(*it)}, {flag, jr::truth(*it, flag, flag_default)}});
  }
  return out;
}

// record goes to the script; the rest stays here for lookups. The indices hold only while the
// lists in record keep their order.
struct Palette {
  Json record;
  Index ground, objects;
  std::unordered_map<std::string, Json> sprites;  // a sprite reference's picture (the house kit's coin)
};

// The palette's own sprites, as art; a picture is carried once for every thing showing it, so
// only small ones are.
void read_sprites(const Json& table, Palette& out) {
  // A sprite over the text limit is skipped and does not use up one of the 256 places.
  constexpr size_t kMaxSprites = 256, kMaxSpriteText = 32 * 1024;
  for (auto it = table.begin(); table.is_object() && it != table.end() && out.sprites.size() < kMaxSprites; ++it)
    if (jr::str(*it, "svg").size() <= kMaxSpriteText) out.sprites.emplace(it.key(), art(*it));
}

Palette read_palette(const Json& p) {
  Palette out;
  const Json& ground = jr::object(p, "ground");
  const Json& objects = jr::object(p, "objects");
  // Ground without a "walk" flag can be walked on, and an object without a "block" flag does not
  // block. These calls also fill the indices, so they must come before the default tile is looked
  // up.
  Json g = art_table(ground, "walk", true, out.ground), o = art_table(objects, "block", false, out.objects);
  const auto def = out.ground.find(jr::str(p, "defaultTile", "grass"));
  out.record = {{"iso", jr::str(p, "projection", "iso") == "iso"},
                {"tileW", play::bounded_real(jr::at(p, "tileW"), 8, 512, 128)},
                {"tileH", play::bounded_real(jr::at(p, "tileH"), 4, 512, 64)},
                {"objectH", play::bounded_real(jr::at(p, "objectH"), 8, 1024, 160)},
                {"ground", std::move(g)},
                {"objects", std::move(o)},
                {"defaultGround", def == out.ground.end() ? -1 : def->second}};
  read_sprites(jr::object(p, "sprites"), out);
  return out;
}

int index_of(const Index& index, const std::string& id) {
  const auto it = index.find(id);
  return it == index.end() ? -1 : it->second;
}

// Returns the matching literal, not v's own text, so the pointer stays valid when v is a
// temporary, as it is in the calls below.
const char* one_of(const std::string& v, std::initializer_list<const char*> names, const char* def) {
  for (const char* n : names)
    if (v == n) return n;
  return def;
}

// A "char:" reference longer than 64 bytes falls through to the palette lookup, and a reference
// nobody knows draws nothing.
Json sprite(const std::string& ref, const Palette& pal) {
  if (starts(ref, "img:")) {
    const std::string path = asset_path(ref.substr(4));
    return path.empty() ? Json::object() : Json{{"url", path}};
  }
  // The script draws a character from its four choices as the editor does.
  if (starts(ref, "char:") && ref.size() <= 64) return {{"char", ref}};
  // Any other reference is the palette's picture of it, as the editor draws it.
  const auto it = pal.sprites.find(ref);
  return it == pal.sprites.end() ? Json::object() : it->second;
}

Json dialogue(const Json& e) {
  Json lines = Json::array();
  for (const Json& line : jr::list(e, "dialogue")) {
    // The limit counts kept lines, so empty ones do not use it up.
    if (lines.size() >= size_t(play::kMaxLines)) break;
    const std::string text = play::cut(&line, play::kLineChars);
    if (!text.empty()) lines.push_back(text);
  }
  return lines;
}

// The item's effect, else the one its kind suggests.
std::string effect_of(const Json& e, const std::string& item) {
  const std::string effect = jr::str(e, "effect");
  if (effect == "coin" || effect == "heal") return effect;
  return item == "heart" || item == "potion" ? "heal" : "coin";
}

// Needs w and h of at least 1, or the position ranges would be upside down; level() turns other
// sizes away first. A missing kind means "npc", while an unknown one becomes "thing". hero_taken
// is shared by one level's entities and is set by the first player.
Json entity(const Json& e, int w, int h, bool& hero_taken, const Palette& pal) {
  std::string kind = one_of(jr::str(e, "kind", "npc"), {"player", "npc", "enemy", "item"}, "thing");
  // One hero a level: a second one stands as scenery.
  if (kind == "player" && std::exchange(hero_taken, true)) kind = "thing";
  const std::string item = one_of(jr::str(e, "itemKind"), {"coin", "gem", "heart", "potion", "key"}, "coin");
  return {{"kind", kind},
          {"name", play::cut(jr::at(e, "name"), play::kNameChars, "Character")},
          {"sprite", sprite(jr::str(e, "sprite"), pal)},
          {"x", play::bounded_real(jr::at(e, "x"), 0, w - 1, 0)},
          {"y", play::bounded_real(jr::at(e, "y"), 0, h - 1, 0)},
          {"behaviour", one_of(jr::str(e, "behaviour"), {"still", "patrol", "chase"}, "still")},
          {"hp", play::bounded(jr::at(e, "hp"), 1, 99, 10)},
          {"damage", play::bounded(jr::at(e, "damage"), 0, 99, 1)},
          {"speed", play::bounded(jr::at(e, "speed"), 0, 12, 3)},
          {"itemKind", item},
          {"effect", effect_of(e, item)},
          {"dialogue", dialogue(e)}};
}

std::string ground_id(const Json& cell) {
  return cell.is_string() ? cell.get<std::string>() : jr::as_text(cell, QString()).toStdString();
}

Json level(const Json& map, const Palette& pal) {
  Json out = {{"name", play::cut(jr::at(map, "name"), play::kLevelNameChars, "Level")}};
  const int64_t w = jr::whole(map, "w", 0), h = jr::whole(map, "h", 0);
  // Each side is checked before the product, which keeps w * h far from overflow. 2048 x 2048 is
  // exactly the limit and passes; 2048 x 2049 does not.
  if (w <= 0 || h <= 0 || w > play::kMaxCells || h > play::kMaxCells || w * h > play::kMaxCells) {
    // The level stays in the list as 0 x 0, so later levels and the start index keep their places.
    // "large" tells a level that is too big from one with no usable size.
    out["w"] = 0, out["h"] = 0, out["large"] = w > 0 && h > 0;
    return out;
  }
  const size_t cells = size_t(w * h);
  // Cells past the end of a short list take the default ground in the script.
  Json ground = Json::array(), objects = Json::array(), entities = Json::array();
  const Json& g = jr::list(map, "ground");
  for (size_t i = 0; i < std::min(cells, g.size()); ++i) ground.push_back(index_of(pal.ground, ground_id(g[i])));
  const Json& o = jr::list(map, "objects");
  // Objects are sparse: cells without one are skipped, so each entry carries its cell number i,
  // the art index and the flip flag.
  for (size_t i = 0; i < std::min(cells, o.size()); ++i) {
    if (!o[i].is_object() || !o[i].contains("obj")) continue;
    // Comparing with 0 rather than 1 also catches negative odd turns, since -1 % 2 is -1.
    const bool flip = jr::whole(o[i], "rot", 0) % 2 != 0;
    objects.push_back({i, index_of(pal.objects, jr::str(o[i], "obj")), flip});
  }
  bool hero = false;
  for (const Json& e : jr::list(map, "entities"))
    if (e.is_object() && entities.size() < size_t(play::kMaxEntities)) entities.push_back(entity(e, int(w), int(h), hero, pal));
  out.update({{"w", w}, {"h", h}, {"ground", std::move(ground)}, {"objects", std::move(objects)},
              {"entities", std::move(entities)}});
  return out;
}
}  // namespace

Json play_data(const Json& def, const Json& palette) {
  const Palette pal = read_palette(palette);
  Json levels = Json::array();
  int start = -1;
  const std::string start_id = jr::str(def, "startMap");
  for (const Json& map : jr::list(def, "maps")) {
    // start counts kept levels, not stored maps: with a non-object first, then "a" and "b", a
    // startMap of "b" gives 1. The first matching id wins.
    if (!map.is_object() || levels.size() >= size_t(play::kMaxLevels)) continue;
    if (start < 0 && !start_id.empty() && jr::str(map, "id") == start_id) start = int(levels.size());
    levels.push_back(level(map, pal));
  }
  // An unknown or missing start map falls back to the first level.
  return {{"palette", pal.record}, {"levels", std::move(levels)}, {"start", std::max(start, 0)}};
}
