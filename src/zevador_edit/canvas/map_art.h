#pragma once
// Where the map painter gets its images: the texture cache in the editor, a plain decoder offline.
#include "zevador_edit/canvas/tile_cache.h"

#include <QImage>
#include <string>

class MapArt {
 public:
  virtual ~MapArt() = default;
  /// The image of a ground id (transparent when unknown); stays valid for the frame.
  virtual const QImage& ground_art(const std::string& id) = 0;
  /// The image of a palette object id.
  virtual const QImage& object_art(const std::string& id) = 0;
  /// The image of a sprite reference.
  virtual const QImage& sprite_art(const std::string& ref) = 0;

  /// Device-sized copies of this art, kept from frame to frame.
  TileCache scaled;
};
