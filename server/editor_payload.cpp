#include "server/editor_payload.h"

#include "sample/sample_project.h"
#include "server/crypto.h"

namespace {
// Every game is served with the sample project's palette and presets: the house kit.
const Json& house_kit() {
  static const Json kit = _smoke_data(false);
  return kit;
}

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
// Text the service wrote itself with jr::dump is an object's text already; parsing it only to write
// the same text again cost most of a large game's answer. Anything else goes through the parser.
bool is_object_text(const std::string& t) {
  return t.size() >= 2 && t.front() == '{' && t.back() == '}' && Json::accept(t);
}

std::string object_text(const std::string& stored) {
  return is_object_text(stored) ? stored : jr::dump(jr::parse_object(stored));
}
}  // namespace

std::string editor_payload_text(const Game& g, const std::vector<OwnedAsset>& owned) {
  const Json studio = jr::parse_object(g.studio);
  // An empty palette (no key at all) is served as the house kit's.
  const bool own_palette = is_object_text(g.palette) && g.palette.find('"') != std::string::npos;
  // The same fields, in the same order, as the parsed payload would be written with.
  Json head = {{"name", g.name}, {"template", g.template_id}};
  Json tail = {{"placeables", placeables_of(owned, studio)},
               {"levelPresets", house_kit()["levelPresets"]},
               {"startScreenPresets", house_kit()["startScreenPresets"]},
               {"published", g.published},
               {"updatedAt", g.updated_at}};
  std::string out = jr::dump(head);
  out.pop_back();
  out += ",\"def\":" + object_text(g.def);
  out += ",\"studio\":" + jr::dump(studio);
  out += ",\"palette\":" + (own_palette ? g.palette : jr::dump(house_kit()["palette"]));
  out += ',';
  out += jr::dump(tail).substr(1);
  return out;
}

Game new_game(const std::string& name, const Json& def, bool published, int64_t now) {
  Game g;
  g.id = random_id();
  g.name = name;
  g.template_id = jr::str(def, "template", "iso");
  g.def = jr::dump(def);
  g.studio = jr::dump(empty_studio());
  g.palette = jr::dump(house_kit()["palette"]);
  g.published = published;
  g.updated_at = now;
  return g;
}
