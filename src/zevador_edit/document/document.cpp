/*
 * Turns a service payload into a complete game in memory and keeps the bookkeeping that saves rely
 * on. setup replaces missing or wrongly typed parts with defaults, and the level methods then work
 * on the "maps" list of def with map_i as the current index. A change is reported through one of
 * the touch methods, which first stamps what changed and then calls changed() to mark the game
 * dirty and raise revision_. saved() compares against that counter to decide whether the game is
 * clean again.
 */
#include "zevador_edit/document/document.h"

#include "common/json_edit.h"
#include "common/uid.h"
#include "zevador_edit/document/map_cells.h"
#include "zevador_edit/document/presets.h"

#include <algorithm>
#include <cmath>

namespace {
// Moves the member out of payload when it is the wanted container; a missing key, another type or
// a payload that is no object gives an empty one. A key can be taken only once, since a moved-from
// value stays behind.
Json take(Json& payload, const char* key, bool want_object) {
  if (payload.is_object()) {
    auto it = payload.find(key);
    if (it != payload.end() && (want_object ? it->is_object() : it->is_array())) return std::move(*it);
  }
  return want_object ? Json::object() : Json::array();
}

bool non_empty_list(const Json& owner, const char* obj_key, const char* list_key) {
  const Json* o = jr::at(owner, obj_key);
  if (!o || !o->is_object()) return false;
  const Json* l = jr::at(*o, list_key);
  return l && l->is_array() && !l->empty();
}

// A palette size within 1 and MAX_TILE_SIZE; the default when it is no finite number.
double cell_size(const Json& palette, const char* key, double def) {
  const double v = jr::real(palette, key, def);
  // std::clamp would pass a NaN through, so finiteness is tested first. A stored 40000 becomes
  // 4096, and 0 or -5 becomes 1.
  return std::isfinite(v) ? std::clamp(v, 1.0, MAX_TILE_SIZE) : def;
}
}  // namespace

std::optional<int64_t> Document::revision_of(const Json& payload) {
  // Only a whole number from 1 up names a stored revision; anything else leaves saves unguarded,
  // as with a service that keeps none.
  const Json* rev = jr::at(payload, "revision");
  if (rev && rev->is_number_integer() && jr::as_whole(*rev) >= 1) return jr::as_whole(*rev);
  return std::nullopt;
}

// Works on a copy because the other overload moves parts out of its payload.
void Document::setup(const QString& id, const Json& payload) { setup(id, Json(payload)); }

void Document::setup(const QString& id, Json&& payload) {
  if (!payload.is_object()) payload = Json::object();
  project_id = id;
  // Level keys are looked up by storage address. The old levels are about to be freed, and a new
  // one placed at the same address would inherit a stale key.
  stamps_.reset();
  base_revision = revision_of(payload);
  def = take(payload, "def", true);
  studio = take(payload, "studio", true);
  palette = take(payload, "palette", true);
  placeables = take(payload, "placeables", false);
  level_presets = take(payload, "levelPresets", false);
  start_presets = take(payload, "startScreenPresets", false);

  // Only a text (or a number read as one) names a template; a record, list or truth value
  // passes the choice on, as a missing one does.
  auto named = [](const Json* t) { return t && (t->is_string() || t->is_number()); };
  if (const Json* t = jr::at(payload, "template"); named(t))
    template_ = jr::as_text(*t);
  else if (const Json* dt = jr::at(def, "template"); named(dt))
    template_ = jr::as_text(*dt);
  else
    template_ = QStringLiteral("iso");

  // Keys are added through jr::member: the library's insert would copy every level of a full def.
  for (const char* k : {"notes", "cast", "enemies", "items", "levels", "scenes"})
    if (Json& l = jr::member(studio, k); !l.is_array()) l = Json::array();

  if (Json& m = jr::member(def, "maps"); !m.is_array()) m = Json::array();
  if (!def.contains("title")) jr::member(def, "title") = jr::text(payload, "name", QStringLiteral("My game")).toStdString();
  // Settled before the title screen, whose default subtitle is read from it.
  if (!def.contains("intro")) jr::member(def, "intro") = "";
  if (Json& t = jr::member(def, "titleScreen"); !t.is_object()) {
    t = {{"template", "papercraft"},
         {"eyebrow", "A new adventure"},
         {"subtitle", jr::str(def, "intro")},
         {"startLabel", "Start"},
         {"accent", "#00ff85"},
         {"align", "centre"}};
  }

  projection = jr::text(palette, "projection", QStringLiteral("iso"));
  tile_w = cell_size(palette, "tileW", 128);
  tile_h = cell_size(palette, "tileH", 64);
  object_h = cell_size(palette, "objectH", 160);
  default_tile = jr::text(palette, "defaultTile", QStringLiteral("grass"));
  palette_index.rebuild(palette);
  sprite_index.rebuild(placeables);
}

void Document::add_placeable(Json entry) {
  if (!placeables.is_array()) placeables = Json::array();
  placeables.push_back(std::move(entry));
  sprite_index.add(placeables);
}

QString Document::_style_name() const { return template_label(template_); }

Json Document::_new_map(const QString& name) const {
  const bool side_on = template_ == u"2d";
  const int w = side_on ? 24 : 16, h = side_on ? 12 : 16;
  Json ground = Json::array(), objects = Json::array();
  // Both lists are flat with one entry per cell, 16 * 16 = 256 or 24 * 12 = 288 side-on; null is a
  // cell without an object.
  for (int i = 0; i < w * h; ++i) {
    ground.push_back(default_tile.toStdString());
    objects.push_back(nullptr);
  }
  return {{"id", ids::_uid().toStdString()},
          {"name", name.toStdString()},
          {"w", w},
          {"h", h},
          {"ground", std::move(ground)},
          {"objects", std::move(objects)},
          {"entities", Json::array()},
          {"goal", {{"kind", "reach"}, {"text", side_on ? "Get to the finish!" : "Reach the glowing tile!"}}}};
}

Json& Document::maps() {
  Json& m = jr::member(def, "maps");
  if (!m.is_array()) m = Json::array();
  return m;
}

bool Document::_has_map() const {
  const Json& m = jr::list(def, "maps");
  return !m.empty();
}

Json& Document::_map() {
  Json& m = maps();
  if (m.empty()) {
    // Emptied on each such call, so nothing written to this record carries over, and it never
    // becomes part of def.
    empty_map_ = Json::object();
    return empty_map_;
  }
  // The corrected index is stored: with 3 levels, 7 becomes 2 and -1 becomes 0.
  if (map_i < 0) map_i = 0;
  if (size_t(map_i) >= m.size()) map_i = int(m.size()) - 1;
  return m[size_t(map_i)];
}

const Json& Document::_map() const {
  static const Json none = Json::object();
  const Json& m = jr::list(def, "maps");
  if (m.empty()) return none;
  return m[size_t(std::clamp(map_i, 0, int(m.size()) - 1))];
}

bool Document::_append_map(const Json& map) {
  if (!map.is_object() || map.empty()) return false;
  Json copy = map;  // value copy is deep
  copy["id"] = ids::_uid().toStdString();
  Json& m = maps();
  // Growing the list may move the levels in memory, so references from an earlier _map() or
  // level_by_key() must not be used afterwards.
  m.push_back(std::move(copy));
  map_i = int(m.size()) - 1;
  // Only a game without a start level takes the new one as its start; m.back() already carries the
  // new id.
  if (jr::str(def, "startMap").empty()) jr::member(def, "startMap") = m.back()["id"];
  touch_rest();  // the new level is news to every writer by itself
  return true;
}

bool Document::_has_playable_content() const {
  // These two templates are judged by their own lists alone; placed things on levels do not count
  // for them.
  if (template_ == u"vn") return non_empty_list(def, "vn", "scenes");
  if (template_ == u"learning") return non_empty_list(def, "learn", "activities");
  for (const Json& map : jr::list(def, "maps")) {
    if (!jr::list(map, "entities").empty()) return true;
    // A cell holding null or an empty record is vacant, so a level fresh from _new_map is not
    // playable content.
    for (const Json& cell : jr::list(map, "objects"))
      if (!cell.is_null() && !(cell.is_object() && cell.empty())) return true;
  }
  return false;
}

Json& Document::_title_screen() {
  Json& t = jr::member(def, "titleScreen");
  if (!t.is_object()) t = Json::object();
  return t;
}

Json* Document::level_by_key(uint64_t key, int* index_out) {
  // Every level that is no record has key 0, so searching for it would return the first of those.
  if (!key) return nullptr;
  Json& m = maps();
  for (size_t i = 0; i < m.size(); ++i)
    if (stamps_.key_of(m[i]) == key) {
      if (index_out) *index_out = int(i);
      return &m[i];
    }
  return nullptr;
}

void Document::changed() {
  dirty_ = true;
  ++revision_;
  // Called last, so the callback already sees the new stamps, the dirty flag and the raised
  // revision.
  if (on_touch_) on_touch_();
}

void Document::touch() {
  stamps_.touch_all();
  changed();
}

void Document::touch_level(const Json& level) {
  // A level that is no record has key 0 and gets no stamp, yet the game still becomes dirty.
  stamps_.touch_level(stamps_.key_of(level));
  changed();
}

void Document::touch_rest() {
  stamps_.touch_rest();
  changed();
}

void Document::saved(int64_t rev) {
  // A save sent at revision 5 and answered when the counter is at 6 leaves the game dirty, because
  // the later change was not in it.
  if (rev == revision_) dirty_ = false;
}
