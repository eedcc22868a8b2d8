#pragma once
// The house kit's own sprites: the things its ready-made levels place that are neither objects of
// the palette nor characters (a coin, a heart). The palette serves them by sprite reference, so the
// editor and the play page draw them from the same picture.
#include "common/json_read.h"
#include "server/kit/stage.h"

/// The palette's "sprites" table of a view: reference to {"name", "svg"}, 128 by 160 each.
Json kit_sprites(View view);
