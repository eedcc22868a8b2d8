#include "server/editor_payload.h"

#include "server/crypto.h"
#include "server/house_kit.h"
#include "server/http_util.h"

#include <array>
#include <cstdint>

namespace {
Json empty_studio() {
  Json s = Json::object();
  for (const char* k : {"notes", "cast", "enemies", "items", "levels", "scenes"}) s[k] = Json::array();
  return s;
}

// The id of the cast member drawn with sprite, so a placed sprite links to its character.
std::string cast_id_of(const Json& studio, const std::string& sprite) {
  for (const Json& m : jr::list(studio, "cast"))
    if (jr::str(m, "sprite") == sprite) return jr::str(m, "id");
  return {};
}
}  // namespace

std::string asset_marker(const std::string& asset_id) { return "t4:" + asset_id; }

Json placeables_of(const std::vector<OwnedAsset>& owned, const Json& studio) {
  Json out = Json::array();
  for (const OwnedAsset& a : owned) {
    const std::string sprite = "img:" + a.id;
    std::string ref = cast_id_of(studio, sprite);
    Json p = {{"kind", "npc"}, {"refId", ref.empty() ? a.id : ref}, {"name", a.name}, {"sprite", sprite},
              {"svg", asset_marker(a.id)}, {"hp", 10}, {"speed", 3}, {"look", a.prompt}};
    if (a.from_store) p["fromStore"] = true;
    out.push_back(std::move(p));
  }
  return out;
}

namespace {
enum CharKind : uint8_t { kPlain, kQuote, kEscape, kOpen, kClose, kControl };
}  // namespace

// The stored def and palette are the service's own jr::dump text of an object, so they are passed
// on as they are: parsing 1 MB only to write the same text again cost most of a large game's
// answer (a full validating pass costs as much). This scan, one pass without allocating, guards
// against a row cut short or garbled: one object, its brackets matched outside strings. It is not
// remembered between answers: a digest that could stand for a text (BLAKE2b, 1.9 ms a megabyte)
// costs more than the scan itself (0.7 to 0.9 ms), and nothing kept can go stale beside another
// instance's writes.
bool is_object_text(const std::string& t) {
  static const auto kinds = [] {
    std::array<uint8_t, 256> k{};
    for (int c = 0; c < 0x20; ++c) k[size_t(c)] = kControl;
    k['"'] = kQuote, k['\\'] = kEscape, k['{'] = k['['] = kOpen, k['}'] = k[']'] = kClose;
    return k;
  }();
  if (t.size() < 2 || t.front() != '{') return false;
  std::string open;  // the brackets not yet closed
  bool in_string = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const uint8_t k = kinds[static_cast<unsigned char>(t[i])];
    if (k == kPlain) continue;
    if (in_string) {
      if (k == kEscape) ++i;
      else if (k == kQuote) in_string = false;
      else if (k == kControl) return false;
    } else if (k == kQuote) {
      in_string = true;
    } else if (k == kOpen) {
      open.push_back(t[i] == '{' ? '}' : ']');
    } else if (k == kClose) {
      if (open.empty() || open.back() != t[i]) return false;
      open.pop_back();
      if (open.empty() && i + 1 != t.size()) return false;
    }
  }
  return open.empty() && !in_string;
}

std::string object_text(const std::string& stored) {
  return is_object_text(stored) ? stored : jr::dump(parse_stored(stored));
}

ServedGame serve(Game g) {
  ServedGame out;
  out.studio = parse_stored(g.studio);
  out.studio_text = jr::dump(out.studio);
  // An empty palette (no key at all) is served as the house palette of the game's template, which
  // every game shares and is not copied into each.
  out.own_palette = is_object_text(g.palette) && g.palette.find('"') != std::string::npos;
  if (out.own_palette) out.palette = std::move(g.palette);
  out.def = is_object_text(g.def) ? std::move(g.def) : jr::dump(parse_stored(g.def));
  g.def.clear(), g.palette.clear(), g.studio.clear();
  out.game = std::move(g);
  return out;
}

std::string editor_payload_text(const ServedGame& s, const std::vector<OwnedAsset>& owned) {
  const Game& g = s.game;
  const std::string& palette = s.own_palette ? s.palette : house_palette_text(g.template_id);
  // The same fields, in the same order, as the parsed payload would be written with.
  const std::string head = jr::dump(Json{{"name", g.name}, {"template", g.template_id}});
  const std::string placeables = jr::dump(Json{{"placeables", placeables_of(owned, s.studio)}});
  // The presets are the same for every game, written once.
  const std::string& presets = house_presets_text();
  const std::string tail =
      jr::dump(Json{{"published", g.published}, {"updatedAt", g.updated_at}, {"revision", g.revision}});
  std::string out;
  out.reserve(head.size() + s.def.size() + s.studio_text.size() + palette.size() + placeables.size() +
              presets.size() + tail.size() + 32);
  out.append(head, 0, head.size() - 1);
  out += ",\"def\":";
  out += s.def;
  out += ",\"studio\":";
  out += s.studio_text;
  out += ",\"palette\":";
  out += palette;
  out += ',';
  out.append(placeables, 1, placeables.size() - 2);
  out += ',';
  out += presets;
  out += ',';
  out.append(tail, 1);
  return out;
}

std::string editor_payload_text(const Game& g, const std::vector<OwnedAsset>& owned) {
  return editor_payload_text(serve(g), owned);
}

Game new_game(const std::string& name, const Json& def, bool published, int64_t now) {
  Game g;
  g.id = random_id();
  g.name = name;
  g.template_id = jr::str(def, "template", "iso");
  g.def = jr::dump(def);
  g.studio = jr::dump(empty_studio());
  // No palette of its own: it is drawn with the house palette of whichever view it is in.
  g.palette = "{}";
  g.published = published;
  g.updated_at = now;
  return g;
}
