#pragma once
// The data the service owns and serves: the house kit, drawn by server/kit/ when first asked
// for, the start-screen presets and the demo's sample game, baked in from server/data/.
#include "common/json_read.h"

/// What every game is served with: `palette` (the isometric house palette, also what a game
/// without a palette of its own is drawn with), `levelPresets` and `startScreenPresets`.
const Json& house_kit();
/// The house palette of a game's template: top-down art for "top", isometric for any other.
const Json& house_palette(const std::string& template_id);
/// house_palette as JSON text, written once.
const std::string& house_palette_text(const std::string& template_id);
/// The members "levelPresets" and "startScreenPresets" of house_kit() as JSON text without the
/// braces around them, written once, for splicing into an editor payload.
const std::string& house_presets_text();
/// The demo's sample game: its `name` and its `def` with the ready-made level.
const Json& sample_game();
