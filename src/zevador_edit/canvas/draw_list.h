#pragma once
// The things that stand on the map, in the order they are drawn.
#include "zevador_edit/canvas/cell_window.h"
#include "zevador_edit/canvas/map_art.h"
#include "zevador_edit/canvas/map_scene.h"

#include <vector>

struct DrawEntry {
  double depth = 0;
  const QImage* texture = nullptr;
  QPointF point;  ///< anchor in map units
  bool flip = false;
  bool sel = false;
};

/// Objects of the cells in window (row-major), then entities whose standing rectangle meets view
/// (all of them when view is null), depth-sorted; ties keep this order.
std::vector<DrawEntry> build_draw_list(const MapScene& scene, MapArt& art, const CellWindow& window,
                                       const QRectF* view);
/// Sorts by depth alone, keeping the collection order among equal depths.
void sort_draw_list(std::vector<DrawEntry>& list);
