#pragma once
// The data the service owns and serves: the house kit and the demo's sample game, baked into
// the program from server/data/.
#include "common/json_read.h"

/// What every game is served with: `palette` (also the palette of new games), `levelPresets`
/// and `startScreenPresets`.
const Json& house_kit();
/// The demo's sample game: its `name` and its `def` with the ready-made level.
const Json& sample_game();
