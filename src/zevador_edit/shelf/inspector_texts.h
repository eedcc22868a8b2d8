#pragma once
// The inspector's texts: its resting state, what hovering each kind of card or swatch shows.
#include "common/json_read.h"

#include <QString>

/// One filling of the inspector; the kicker is shown in upper case.
struct InfoText {
  QString kicker, name, desc;
};

/// A record's "name", or fallback when it is missing or empty (a blank name would leave a nameless card).
QString display_name(const Json& record, const QString& fallback);

/// The inspector at rest, after every rebuild of the shelf.
InfoText resting_info();

namespace shelf {
/// The sub text of a placeable's card, by its "kind" ("npc" when missing).
QString _placeable_sub(const Json& placeable);
/// The inspector's description of a placeable, by its "kind".
QString _placeable_desc(const Json& placeable);
/// The description of a palette object: category, then whether players walk around it.
QString _object_desc(const Json& palette, const QString& id);
/// The description of a palette ground: whether players can walk on it.
QString _ground_desc(const Json& palette, const QString& id);
}  // namespace shelf

/// A ground swatch under the pointer.
InfoText ground_info(const Json& palette, const QString& id);
/// A palette object's card under the pointer or pressed.
InfoText object_info(const Json& palette, const QString& id);
/// A placeable's card under the pointer or pressed.
InfoText placeable_info(const Json& placeable);
/// One of the game's levels under the pointer.
InfoText level_info(const Json& map);
/// A ready-made level under the pointer.
InfoText preset_info(const Json& preset);
/// The blank level card under the pointer.
InfoText blank_level_info();
