/*
 * Adds a sprite to the document in two places, the studio's cast and the placeables, joined by one
 * id. add_generated_sprite turns a successful answer into a SpriteThing, and add_sprite_thing
 * builds both records from it and appends them.
 */
#include "zevador_edit/create/gen_assets.h"

namespace {
// setup makes both lists whole; a caller that replaced one still gets a list rather than a throw.
Json& list_at(Json& owner, const char* key) {
  if (!owner.is_object()) owner = Json::object();
  Json& l = owner[key];
  if (!l.is_array()) l = Json::array();
  return l;
}
}  // namespace

bool add_sprite_thing(Document& doc, const SpriteThing& t) {
  // Tested before anything is written, so a refusal leaves the document untouched.
  if (t.sprite.isEmpty()) return false;
  const std::string id = t.id.toStdString(), name = t.name.toStdString(), sprite = t.sprite.toStdString();
  Json member = {{"id", id},
                 {"name", name},
                 {"role", "npc"},
                 {"look", t.look.toStdString()},
                 {"personality", ""},
                 {"voice", ""},
                 {"stats", {{"hp", 10}, {"speed", 3}}},
                 {"customStats", Json::array()},
                 {"sprite", sprite},
                 {"notes", t.notes.toStdString()}};
  // Other things go without the key rather than carry a false value.
  if (t.from_store) member["fromStore"] = true;
  member["updatedAt"] = t.updated_at;
  Json entry = {{"kind", "npc"}, {"refId", id},  {"name", name}, {"sprite", sprite},
                {"svg", t.marker.toStdString()}, {"hp", 10},    {"speed", 3}};
  if (t.from_store) entry["fromStore"] = true;
  list_at(doc.studio, "cast").push_back(std::move(member));
  doc.add_placeable(std::move(entry));
  return true;
}

bool add_generated_sprite(Document& doc, const QString& prompt, const GenAnswer& answer, const QString& id,
                          int64_t now_ms) {
  if (!answer.ok) return false;
  // The values are matched by position, so a change to the order of SpriteThing's fields could
  // swap texts without a compile error.
  return add_sprite_thing(doc, {id, gen_display_name(prompt), prompt.trimmed(), QStringLiteral("Generated in the Game Launcher"),
                                answer.sprite, answer.marker, false, now_ms});
}
