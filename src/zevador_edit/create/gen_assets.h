#pragma once
// A sprite from the service becomes a cast member and one of the creator's own things.
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/document/document.h"

#include <QString>
#include <cstdint>

/// One sprite thing to add: the cast member's and the placeable's shared values.
struct SpriteThing {
  QString id, name, look, notes, sprite, marker;
  bool from_store = false;  // bought things carry "fromStore" and are never sold again
  int64_t updated_at = 0;   // milliseconds since the Unix epoch
};

/// Appends the cast member to the studio's "cast" and the entry to placeables (an NPC of 10 hp,
/// speed 3); false, and nothing added, when the thing has no sprite. The caller marks the change.
bool add_sprite_thing(Document& doc, const SpriteThing& thing);

/// The generated sprite under MY ASSETS: named from the prompt, its "look" the whole trimmed
/// prompt. False when the answer brought no sprite.
bool add_generated_sprite(Document& doc, const QString& prompt, const GenAnswer& answer, const QString& id,
                          int64_t now_ms);
