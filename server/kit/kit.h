#pragma once
// The house kit as the service serves it: a palette for each view and the ready-made levels,
// all drawn by the kit's own code when first asked for.
#include "common/json_read.h"
#include "server/kit/stage.h"

/// The palette of a view: its projection and sizes, then every ground and object with its picture.
Json kit_palette(View view);
/// The view a game's template is drawn in: top-down for "top", isometric for every other.
View view_of_template(const std::string& template_id);
