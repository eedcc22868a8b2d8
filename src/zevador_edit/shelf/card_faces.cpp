/*
 * Turns the game's records into plain card descriptions and makes the keys that tie a card to the
 * armed tool. An object or placeable card is active when its key equals the held text passed in,
 * so the tool and the card must both get their key from the functions here.
 */
#include "zevador_edit/shelf/card_faces.h"

#include "zevador_edit/shelf/inspector_texts.h"

QString level_card_name(const Json& map, int index) { return display_name(map, QStringLiteral("Level %1").arg(index + 1)); }

CardFace level_card(const Json& map, int index, bool current, const QString& default_tile) {
  return {level_card_name(map, index), current ? QStringLiteral("HERE") : QStringLiteral("OPEN"),
          current ? Ink::Green : Ink::Cyan, QStringLiteral("Your level"), current, Picture::Ground, default_tile};
}

CardFace preset_card(const Json& preset, const QString& default_tile) {
  return {display_name(preset, QStringLiteral("Ready-made level")), QStringLiteral("FREE"), Ink::Green,
          QStringLiteral("Ready-made"), false, Picture::Ground, default_tile};
}

// The members left out keep their defaults: not active, and no picture.
CardFace blank_level_card() {
  return {QStringLiteral("Blank level"), QStringLiteral("FREE"), Ink::Green, QStringLiteral("Start empty")};
}

// With 2 levels this gives "Level 3", the same name level_card_name falls back to for index 2.
QString blank_level_name(int level_count) { return QStringLiteral("Level %1").arg(level_count + 1); }

namespace shelf {
// The prefixes keep kinds apart: an object and a ground that share an id still get different keys.
QString object_key(const QString& id) { return QStringLiteral("o:") + id; }
QString ground_key(const QString& id) { return QStringLiteral("g:") + id; }
QString placeable_key(const Json& placeable) {
  const QString ref = jr::text(placeable, "refId");
  // The fallback key is the record's whole text, so editing any field changes it, and two
  // identical records share one.
  return ref.isEmpty() ? QStringLiteral("p#") + QString::fromStdString(placeable.dump()) : QStringLiteral("p:") + ref;
}
}  // namespace shelf

CardFace object_card(const Json& palette, const QString& id, const QString& held) {
  const Json& entry = jr::object(jr::object(palette, "objects"), id.toStdString());
  const bool active = held == shelf::object_key(id);
  return {display_name(entry, id), QStringLiteral("FREE"), Ink::Green, QStringLiteral("Launcher"), active, Picture::Object, id};
}

CardFace placeable_card(const Json& placeable, const QString& held) {
  const bool active = held == shelf::placeable_key(placeable);
  const QString sprite = jr::text(placeable, "sprite");
  return {display_name(placeable, QStringLiteral("Character")), QStringLiteral("YOURS"), Ink::Cyan, shelf::_placeable_sub(placeable),
          active, sprite.isEmpty() ? Picture::None : Picture::Sprite, sprite};
}
