#pragma once
// Which cells of a map can touch a view rectangle, so a frame costs what is visible.
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/document/map_cells.h"

/// Columns [x0, x1) of one row.
struct RowSpan {
  int x0 = 0, x1 = 0;
};

/// The cells whose element (extent, relative to the cell's anchor) may meet view (both in anchor
/// space); a superset by one cell, never missing one.
class CellWindow {
 public:
  /// Every cell of the map.
  static CellWindow all(MapSize s);
  /// The cells near view for elements of the given extent.
  static CellWindow near(const Projection& proj, MapSize s, QRectF extent, QRectF view);

  /// The first and one past the last row.
  int y0() const { return y0_; }
  int y1() const { return y1_; }
  /// The columns of row y that may be visible.
  RowSpan row(int y) const;

 private:
  MapSize s_;
  int y0_ = 0, y1_ = 0;
  bool iso_ = false;
  // Top-down: columns bounds; isometric: bounds of x - y (u) and x + y (v).
  double ulo_ = 0, uhi_ = 0, vlo_ = 0, vhi_ = 0;
};

/// Whether rect (normalised) meets view; touching edges count.
bool meets(const QRectF& rect, const QRectF& view);
