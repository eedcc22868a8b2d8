#pragma once
// The one game an editor works on: the payload made whole, its levels and its save body.
#include "common/json_read.h"
#include "zevador_edit/document/level_stamps.h"
#include "zevador_edit/document/palette_index.h"
#include "zevador_edit/document/sprite_index.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
/// The largest tile width, tile height and object height a palette may ask for, in map units.
/// Art is decoded at most 4096 pixels a side, so larger cells would only stretch it; unbounded,
/// one cell of 40,000 units asked for gigabytes per scaled copy. Smaller than 1 is taken as 1.
constexpr double MAX_TILE_SIZE = 4096;

class Document {
 public:
  QString project_id;
  Json def = Json::object();
  Json studio = Json::object();
  Json palette = Json::object();
  PaletteIndex palette_index;  // of palette, rebuilt by setup
  Json placeables = Json::array();
  SpriteIndex sprite_index;  // of placeables, rebuilt by setup and kept by add_placeable
  Json level_presets = Json::array();
  Json start_presets = Json::array();
  QString template_ = QStringLiteral("iso");
  int map_i = 0;
  QString projection = QStringLiteral("iso");
  double tile_w = 128, tile_h = 64, object_h = 160;
  QString default_tile = QStringLiteral("grass");
  /// The stored revision the editor's work is based on: the payload's "revision" when the game was
  /// set up, then each revision a save of it landed as. None from a service that keeps no revisions.
  std::optional<int64_t> base_revision;

  /// The stored revision a payload names ("revision", a whole number from 1), or none.
  static std::optional<int64_t> revision_of(const Json& payload);
  /// Makes any payload whole and takes it as the document; keeps map_i and editor state.
  void setup(const QString& id, const Json& payload);
  /// The same, taking the payload's parts over instead of copying them.
  void setup(const QString& id, Json&& payload);
  /// The template label of the game's template.
  QString _style_name() const;
  /// A new blank level (24x12 for side-on games, else 16x16) of the default ground.
  Json _new_map(const QString& name) const;
  /// Whether the game has at least one level.
  bool _has_map() const;
  /// The current level (map_i brought into range), or an empty record without levels.
  Json& _map();
  /// The current level as _map() finds it, without bringing map_i into range.
  const Json& _map() const;
  /// Appends entry to placeables (made a list first if it is none) and indexes its sprite.
  void add_placeable(Json entry);
  /// Appends a deep copy of map with a new id and makes it current; false for an empty record.
  /// The editor adds the rebuilds that follow.
  bool _append_map(const Json& map);
  /// Whether the game has anything to play (scenes, activities, or a placed thing on a level).
  bool _has_playable_content() const;
  /// The game's levels (always a list after setup).
  Json& maps();
  /// The titleScreen record of def, itself (an empty record if def has none).
  Json& _title_screen();

  /// A key of the level that stays with it wherever it moves and is never another level's, also
  /// when ids repeat or are missing; 0 for a level that is no record. Never saved.
  uint64_t level_key(const Json& level) const { return stamps_.key_of(level); }
  /// The level of maps() with that key, or nullptr; its index in index_out when given.
  Json* level_by_key(uint64_t key, int* index_out = nullptr);

  /// Marks the game changed: every change to the game comes through here (or the two below).
  void touch();
  /// The same for a change of this level only.
  void touch_level(const Json& level);
  /// The same for a change outside the levels only (title, title screen, cast, view).
  void touch_rest();
  /// Called after every touch (the editor keeps its recovery file with it).
  void on_touch(std::function<void()> f) { on_touch_ = std::move(f); }
  /// A save of revision rev was answered 200: the game is clean unless it changed since.
  void saved(int64_t rev);
  /// The game is back as it was when it was last clean (every change since was taken back).
  void set_clean() { dirty_ = false; }
  /// There are unsaved changes.
  bool dirty() const { return dirty_; }
  /// When the parts outside the levels, and a level, last changed: a writer compares them with
  /// what it last saw, so it copies only what changed.
  uint64_t rest_stamp() const { return stamps_.rest_stamp(); }
  uint64_t level_stamp(const Json& level) const { return stamps_.level_stamp(level_key(level)); }
  /// Counts the changes; a save remembers the revision it sent.
  int64_t revision() const { return revision_; }

 private:
  Json empty_map_ = Json::object();
  bool dirty_ = false;
  int64_t revision_ = 0;
  std::function<void()> on_touch_;
  mutable LevelStamps stamps_;  // keys are handed out as levels are first looked at
  void changed();
};
