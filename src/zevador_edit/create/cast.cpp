/*
 * Turns the creator's choices into a member of the game: add_character_to writes one record into
 * the studio's cast and a matching placeable, both with the same new id, name, role and sprite.
 * The row helpers at the end read cast records back for display and fall back to a plain word when
 * a field is missing.
 */
#include "zevador_edit/create/cast.h"

#include "common/text.h"
#include "common/uid.h"
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/document/document.h"

namespace {
// Puts an empty array in place of a missing or non-array value, so that the caller can append at
// once. The reference points into owner, so what is appended lands in the document.
Json& list_at(Json& owner, const char* key) {
  Json& l = owner[key];
  if (!l.is_array()) l = Json::array();
  return l;
}

// The one-hero rule touches only the cast: placeables and placed characters keep their kind.
void demote_heroes(Json& cast) {
  for (Json& member : cast)
    if (member.is_object() && jr::text(member, "role") == u"player") member["role"] = "npc";
}
}  // namespace

QString cast_name(const Avatar& a) {
  // Trimmed before the cut, so leading blanks do not use up any of the 40 characters.
  const QString name = first_chars(a.avatar_name.trimmed(), AVATAR_NAME_MAX);
  if (!name.isEmpty()) return name;
  return is_hero_role(a.avatar_role) ? QStringLiteral("My hero") : QStringLiteral("New character");
}

Json add_character_to(Document& doc, const Avatar& a, qint64 now_ms) {
  const std::string name = cast_name(a).toStdString(), role = a.avatar_role.toStdString(),
                    id = ids::_uid().toStdString(), sprite = create::_avatar_sprite(a).toStdString();
  if (!doc.studio.is_object()) doc.studio = Json::object();
  Json& cast = list_at(doc.studio, "cast");
  // Has to run before the new member is appended, or the new hero would be demoted along with the
  // old one.
  if (is_hero_role(a.avatar_role)) demote_heroes(cast);

  Json member = {{"id", id},           {"name", name},       {"role", role},
                 {"look", "Made in the Game Launcher"},        {"personality", ""},
                 {"voice", ""},        {"stats", {{"hp", 10}, {"speed", 3}}},
                 {"customStats", Json::array()},               {"sprite", sprite},
                 {"notes", ""},        {"updatedAt", now_ms}};
  cast.push_back(member);
  // refId repeats the cast member's id and is what ties the two records together.
  doc.add_placeable({{"kind", role},
                     {"refId", id},
                     {"name", name},
                     {"sprite", sprite},
                     {"svg", character_svg(parts_of(a)).toStdString()},
                     {"hp", 10},
                     {"speed", 3}});
  doc.touch_rest();
  return member;
}

QString joined_text(const QString& name) { return name + QStringLiteral(" joined your cast."); }

QString cast_row_name(const Json& member) { return jr::text(member, "name", QStringLiteral("Character")); }

QString cast_row_role(const Json& member) {
  return jr::text(member, "role") == u"player" ? QStringLiteral("Hero") : QStringLiteral("Person");
}
