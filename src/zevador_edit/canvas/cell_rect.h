#pragma once
// A rectangle of whole cells, as the rectangle, region and rubber-band tools drag it out.
#include "zevador_edit/document/map_cells.h"

#include <QPoint>

#include <algorithm>

/// Cells x0..x1 by y0..y1, both ends included; empty when x1 < x0 or y1 < y0.
struct CellRect {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

  /// The rectangle with corners a and b, dragged in any direction.
  static CellRect spanning(QPoint a, QPoint b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
  }
  bool empty() const { return x1 < x0 || y1 < y0; }
  int w() const { return empty() ? 0 : x1 - x0 + 1; }
  int h() const { return empty() ? 0 : y1 - y0 + 1; }
  int64_t cells() const { return int64_t(w()) * h(); }
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  /// The part inside a map of size s.
  CellRect inside(MapSize s) const { return {std::max(x0, 0), std::max(y0, 0), std::min(x1, s.w - 1), std::min(y1, s.h - 1)}; }
  bool operator==(const CellRect&) const = default;
};
