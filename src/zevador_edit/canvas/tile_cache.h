#pragma once
// Art scaled once to the device size it is drawn at, so a frame only blits.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <map>
#include <tuple>

/// The grid outline a ground tile carries: none, the diamond of an isometric tile, or the square.
enum class TileGrid { None, Diamond, Square };

/// What a scaled copy is made for.
struct TileLook {
  QSize size;                         ///< device pixels
  bool flip = false;                  ///< mirrored left to right
  TileGrid grid = TileGrid::None;     ///< outline drawn over the art
  double line = 1;                    ///< outline width in device pixels
  double diamond = 1;                 ///< part of the tile's height the diamond fills
};

class TileCache {
 public:
  /// src scaled (smoothly) to look.size, mirrored and outlined as asked; stays valid until trim.
  const QImage& get(const QImage& src, const TileLook& look);
  /// Drops the copies no frame used since the last trim, once they take much memory.
  void trim();
  /// Drops every copy.
  void clear() {
    tiles_.clear();
    bytes_ = 0;
    failed_ = false;
  }
  /// Whether a copy could not be allocated since the last clear (its art was drawn as nothing).
  bool failed() const { return failed_; }
  /// Copies held.
  size_t size() const { return tiles_.size(); }

 private:
  using Key = std::tuple<qint64, int, int, bool, int, double, double>;
  struct Entry {
    QImage img;
    bool used = true;
  };
  std::map<Key, Entry> tiles_;  // node-based: handed-out references survive inserts
  qsizetype bytes_ = 0;
  bool failed_ = false;
};
