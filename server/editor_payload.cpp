#include "server/editor_payload.h"

#include "server/crypto.h"
#include "server/house_kit.h"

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

Json editor_payload(const Game& g, const std::vector<OwnedAsset>& owned) {
  Json studio = jr::parse_object(g.studio);
  Json palette = jr::parse_object(g.palette);
  return {{"name", g.name},
          {"template", g.template_id},
          {"def", jr::parse_object(g.def)},
          {"studio", studio},
          {"palette", palette.empty() ? jr::object(house_kit(), "palette") : palette},
          {"placeables", placeables_of(owned, studio)},
          {"levelPresets", jr::list(house_kit(), "levelPresets")},
          {"startScreenPresets", jr::list(house_kit(), "startScreenPresets")},
          {"published", g.published},
          {"updatedAt", g.updated_at}};
}

Game new_game(const std::string& name, const Json& def, bool published, int64_t now) {
  Game g;
  g.id = random_id();
  g.name = name;
  g.template_id = jr::str(def, "template", "iso");
  g.def = jr::dump(def);
  g.studio = jr::dump(empty_studio());
  g.palette = jr::dump(jr::object(house_kit(), "palette"));
  g.published = published;
  g.updated_at = now;
  return g;
}
