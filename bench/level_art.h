#pragma once
// The art one level uses, decoded once up front so strips can be drawn on several threads.
#include "zevador_edit/canvas/map_art.h"
#include "zevador_edit/canvas/map_scene.h"

#include <unordered_map>

/// Every ground, object and sprite image the scene's level names, taken from source (which may
/// decode, so this runs on source's thread). Read-only afterwards.
class LevelArt {
 public:
  LevelArt(MapArt& source, const MapScene& scene);

  using Images = std::unordered_map<std::string, QImage>;
  Images ground, objects, sprites;
};

/// One thread's view of a LevelArt, with its own scaled copies. An id the level did not name
/// (none should be asked) draws nothing.
class FrozenArt final : public MapArt {
 public:
  explicit FrozenArt(const LevelArt& art) : art_(art) {}
  const QImage& ground_art(const std::string& id) override { return find(art_.ground, id); }
  const QImage& object_art(const std::string& id) override { return find(art_.objects, id); }
  const QImage& sprite_art(const std::string& ref) override { return find(art_.sprites, ref); }

 private:
  static const QImage& find(const LevelArt::Images& m, const std::string& id);
  const LevelArt& art_;
};
