#pragma once
// What each card of the shelf shows (name, badge, sub text, picture, active), without widgets.
#include "common/json_read.h"

#include <QString>

/// The badge inks of the shelf's cards.
enum class Ink { Green, Cyan };

/// Which texture a card's picture comes from (the widget asks the texture cache for it).
enum class Picture { None, Ground, Object, Sprite };

struct CardFace {
  QString name, badge;
  Ink ink = Ink::Green;
  QString sub;
  bool active = false;
  Picture picture = Picture::None;
  QString picture_id;  ///< ground id, object id or sprite reference
};

/// A level card's name: the map's "name", else "Level " and its position counted from 1.
QString level_card_name(const Json& map, int index);
/// The card of the game's level at index; current when it is the level being edited.
CardFace level_card(const Json& map, int index, bool current, const QString& default_tile);
/// The card of a ready-made level.
CardFace preset_card(const Json& preset, const QString& default_tile);
/// The blank level's card.
CardFace blank_level_card();
/// The name a new blank level gets: "Level " and the number of levels plus one.
QString blank_level_name(int level_count);
/// A palette object's card; active while the armed tool holds this object (held: the tool's holds()).
CardFace object_card(const Json& palette, const QString& id, const QString& held);
/// A placeable's card; active while the armed tool holds this placeable.
CardFace placeable_card(const Json& placeable, const QString& held);

namespace shelf {
/// What names a shelf item, for the tool that holds it and the inspector that shows it.
QString object_key(const QString& id);
QString ground_key(const QString& id);
/// A placeable by its "refId"; without one only the very record counts, or every such card would
/// light up together.
QString placeable_key(const Json& placeable);
}  // namespace shelf
