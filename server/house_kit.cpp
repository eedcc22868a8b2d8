/*
 * Builds the shared palettes, presets and sample game on first use and keeps them for the life of
 * the process. Function-local statics make that first build happen once even with several threads,
 * and the returned references stay valid afterwards. The text forms are written from the same
 * parsed data.
 */
#include "server/house_kit.h"

#include "server/kit/kit.h"
#include "server/kit/levels.h"

extern const char* const kStartScreenPresetsJson;
extern const char* const kSampleGameJson;

namespace {
Json level_presets() {
  Json out = Json::array();
  for (const LevelPlan& p : level_plans()) out.push_back(level_preset(p));
  return out;
}

const Json& top_palette() {
  static const Json palette = kit_palette(View::Top);
  return palette;
}
}  // namespace

const Json& house_kit() {
  static const Json kit = {
      {"palette", kit_palette(View::Iso)},
      {"levelPresets", level_presets()},
      {"startScreenPresets", jr::list(jr::parse_object(kStartScreenPresetsJson), "startScreenPresets")}};
  return kit;
}

const Json& house_palette(const std::string& template_id) {
  // Only the top view has a palette outside the kit; every other view shares the kit's isometric
  // one.
  return view_of_template(template_id) == View::Top ? top_palette() : jr::object(house_kit(), "palette");
}

const std::string& house_palette_text(const std::string& template_id) {
  static const std::string iso = jr::dump(house_palette("iso")), top = jr::dump(top_palette());
  return view_of_template(template_id) == View::Top ? top : iso;
}

const std::string& house_presets_text() {
  static const std::string text = [] {
    const std::string members = jr::dump(Json{{"levelPresets", jr::list(house_kit(), "levelPresets")},
                                              {"startScreenPresets", jr::list(house_kit(), "startScreenPresets")}});
    // Drops the outer braces, so {"a":[],"b":[]} becomes "a":[],"b":[] and the caller supplies the
    // surrounding commas.
    return members.substr(1, members.size() - 2);
  }();
  return text;
}

const Json& sample_game() {
  static const Json game = jr::parse_object(kSampleGameJson);
  return game;
}
