#pragma once
#include "common/json_read.h"

namespace sample {
/// The built-in sample project "The Lantern Keepers" as an editor payload;
/// with_level puts its ready-made level in the game.
Json _smoke_data(bool with_level);
}  // namespace sample
/// The sample's art as SVG text: "grass", "house" or "chair".
std::string sample_svg(const std::string& name);
