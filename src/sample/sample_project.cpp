/*
 * Builds a small isometric sample project in memory: a level, a palette with inline SVG art, and
 * the lists of an editor payload. _smoke_data joins the parts, and ready_level serves both the
 * game's maps and the level preset, so the preset exists even when the game has no level. The
 * parts refer to each other by id: the level's cells name the palette keys "grass" and "house",
 * and startMap names the level's own id. Renaming one of these means renaming it in each place.
 */
#include "sample/sample_project.h"

#include "zevador_edit/document/presets.h"

#include <string>

namespace {
// shapes goes in unescaped, so it must already be SVG markup.
std::string svg_doc(int w, int h, const std::string& shapes) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\">" + shapes + "</svg>";
}
std::string poly(const char* points, const char* fill) {
  return std::string("<polygon points=\"") + points + "\" fill=\"" + fill + "\"/>";
}

Json ready_level() {
  Json ground = Json::array(), objects = Json::array();
  // One entry per cell in both arrays, so the count must stay w * h = 12 * 12 = 144. Index 39 is 3
  // * 12 + 3, which puts the house at column 3, row 3, counted from 0.
  for (int i = 0; i < 144; ++i) {
    ground.push_back("grass");
    objects.push_back(i == 39 ? Json{{"obj", "house"}, {"rot", 0}} : Json(nullptr));
  }
  return {{"id", "ready"},
          {"name", "Village square"},
          {"w", 12},
          {"h", 12},
          {"ground", std::move(ground)},
          {"objects", std::move(objects)},
          {"entities", Json::array()},
          {"goal", {{"kind", "reach"}, {"text", "Explore the square."}}}};
}
}  // namespace

// Sizes follow the palette in _smoke_data. Grass has a top of 128 by 64, its tileW and tileH, plus
// sides 12 deep, hence the height of 76; house and chair are 160 high, its objectH. An unknown
// name gives an empty string.
std::string sample_svg(const std::string& name) {
  if (name == "grass")
    return svg_doc(128, 76,
                   poly("64,0 128,32 64,64 0,32", "#75ad58") + poly("0,32 64,64 64,76 0,44", "#4f7e3d") +
                       poly("128,32 64,64 64,76 128,44", "#3e6931"));
  if (name == "house")
    return svg_doc(128, 160,
                   poly("24,84 64,104 64,138 24,118", "#e0cba6") + poly("104,84 64,104 64,138 104,118", "#cbb388") +
                       poly("24,84 64,64 104,84 64,104", "#b2543f"));
  if (name == "chair")
    return svg_doc(128, 160,
                   poly("48,114 64,106 80,114 64,122", "#c09262") +
                       "<rect x=\"46\" y=\"76\" width=\"8\" height=\"40\" fill=\"#a97c4e\"/>");
  return {};
}

namespace sample {
Json _smoke_data(bool with_level) {
  // An explicit array, because a default Json is null and would not read as an empty list.
  Json maps = Json::array();
  if (with_level) maps.push_back(ready_level());
  Json def = {{"template", "iso"},
              {"title", "The Lantern Keepers"},
              {"intro", "Find the lights before nightfall."},
              {"titleScreen",
               {{"template", "storybook"},
                {"eyebrow", "A new adventure"},
                {"subtitle", "Find the lights before nightfall."},
                {"startLabel", "Begin the story"},
                {"accent", "#b45a8b"},
                {"align", "centre"}}},
              {"maps", std::move(maps)},
              {"startMap", with_level ? "ready" : ""},
              {"version", 1}};
  Json studio = Json::object();
  for (const char* k : {"notes", "cast", "enemies", "items", "levels", "scenes"}) studio[k] = Json::array();
  Json palette = {{"projection", "iso"},
                  {"tileW", 128},
                  {"tileH", 64},
                  {"objectH", 160},
                  {"defaultTile", "grass"},
                  {"ground", {{"grass", {{"name", "Grass"}, {"walk", true}, {"svg", sample_svg("grass")}}}}},
                  {"objects",
                   {{"house", {{"name", "House"}, {"block", true}, {"cat", "Buildings"}, {"svg", sample_svg("house")}}},
                    {"chair", {{"name", "Chair"}, {"block", true}, {"cat", "Furniture"}, {"svg", sample_svg("chair")}}}}}};
  Json presets = Json::array();
  // Built anew: the level in maps has been moved into def by now, or was never made when
  // with_level is false.
  presets.push_back({{"id", "village"}, {"name", "Village square"}, {"blurb", "A ready-made village."}, {"map", ready_level()}});
  return {{"name", "The Lantern Keepers"},
          {"template", "iso"},
          {"def", std::move(def)},
          {"studio", std::move(studio)},
          {"palette", std::move(palette)},
          {"placeables", Json::array()},
          {"levelPresets", std::move(presets)},
          {"startScreenPresets", builtin_start_presets()}};
}
}  // namespace sample
