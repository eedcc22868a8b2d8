/*
 * Turns palette entries, placeables, levels and presets into the kicker, name and description that
 * the inspector shows. The functions that take a record get its name through display_name with a
 * fallback, and pick fixed wording by the record's fields or, for a preset, prefer its own blurb.
 * They keep no state and change nothing, so they can be called in any order and as often as cards
 * are built.
 */
#include "zevador_edit/shelf/inspector_texts.h"

#include "zevador_edit/shelf/shelf_rules.h"

namespace {
// Finds palette[table][id], for example palette["ground"]["grass"]. The result is a reference, so
// it is meant to be read at once while the palette is unchanged, as the callers here do.
const Json& entry_of(const Json& palette, const char* table, const QString& id) {
  return jr::object(jr::object(palette, table), id.toStdString());
}
}  // namespace

QString display_name(const Json& record, const QString& fallback) {
  const QString name = jr::text(record, "name");
  return name.isEmpty() ? fallback : name;
}

InfoText resting_info() {
  return {QStringLiteral("INSPECTOR"), QStringLiteral("Nothing selected"),
          QStringLiteral("Hover or pick an item to see its details here.")};
}

namespace shelf {
// A kind that is not listed falls through to the last line: "enemy" gives "Enemy", while "npc" and
// an unknown "guard" both give "Character".
QString _placeable_sub(const Json& placeable) {
  const QString kind = jr::text(placeable, "kind", QStringLiteral("npc"));
  if (kind == u"player") return QStringLiteral("Your hero");
  if (kind == u"enemy") return QStringLiteral("Enemy");
  if (kind == u"item") return QStringLiteral("Item");
  return QStringLiteral("Character");
}

// Tests the same kinds as _placeable_sub. A new kind needs a branch in both, or the card and the
// inspector would describe it differently.
QString _placeable_desc(const Json& placeable) {
  const QString kind = jr::text(placeable, "kind", QStringLiteral("npc"));
  if (kind == u"player") return QStringLiteral("Your hero. Click a tile to place them. There is only ever one hero on a level.");
  if (kind == u"enemy") return QStringLiteral("One of your enemies. Click a tile to set it loose.");
  if (kind == u"item") return QStringLiteral("One of your items. Click a tile to drop it there.");
  return QStringLiteral(
      "One of your characters. Click a tile to place them. People placed on a level say hello until you write "
      "their lines on the website.");
}

QString _object_desc(const Json& palette, const QString& id) {
  // An object without "block" counts as passable, the opposite default to a solid one.
  const Json& entry = entry_of(palette, "objects", id);
  return object_cat(entry) + QStringLiteral(" · free launcher piece. Click a tile to place it, R rotates. ") +
         (jr::truth(entry, "block", false) ? QStringLiteral("Solid, so players walk around it.")
                                           : QStringLiteral("Players can walk straight past it."));
}

QString _ground_desc(const Json& palette, const QString& id) {
  // A ground without "walk" counts as walkable, so only an explicit false gives the second
  // sentence.
  const bool walk = jr::truth(entry_of(palette, "ground", id), "walk", true);
  return QStringLiteral("Click or drag across tiles to paint. ") +
         (walk ? QStringLiteral("Players can walk on it.") : QStringLiteral("Players cannot cross it."));
}
}  // namespace shelf

// A ground without a name is shown by its palette id, as an object is below; a placeable has no id
// passed in and falls back to a general word.
InfoText ground_info(const Json& palette, const QString& id) {
  return {QStringLiteral("Ground"), display_name(entry_of(palette, "ground", id), id), shelf::_ground_desc(palette, id)};
}

InfoText object_info(const Json& palette, const QString& id) {
  return {QStringLiteral("Launcher asset"), display_name(entry_of(palette, "objects", id), id), shelf::_object_desc(palette, id)};
}

InfoText placeable_info(const Json& placeable) {
  return {QStringLiteral("My assets"), display_name(placeable, QStringLiteral("Character")), shelf::_placeable_desc(placeable)};
}

InfoText level_info(const Json& map) {
  return {QStringLiteral("Your level"), display_name(map, QStringLiteral("Level")),
          QStringLiteral("Click to open this level on the canvas.")};
}

InfoText preset_info(const Json& preset) {
  return {QStringLiteral("Ready-made"), display_name(preset, QStringLiteral("Level")),
          jr::text(preset, "blurb", QStringLiteral("A complete level, free, and yours to change."))};
}

InfoText blank_level_info() {
  return {QStringLiteral("Start empty"), QStringLiteral("Blank level"),
          QStringLiteral("An empty canvas at full size. Paint it your way.")};
}
