/*
 * Collects what stands on the map as draw entries and sorts them by depth. Objects come from the
 * cells of the window, entities from the level's whole list. Both are projected with the map's
 * centre as origin and, when a view is given, dropped if their standing rectangle misses it. The
 * projected y serves as depth, so things with a larger y come later in the list.
 */
#include "zevador_edit/canvas/draw_list.h"

#include "zevador_edit/canvas/selection.h"

#include <algorithm>

namespace {
void add_objects(std::vector<DrawEntry>& out, const MapScene& sc, MapArt& art, const CellWindow& window,
                 const QRectF* view, const canvas::SelectionSet& sel) {
  const MapSize s = map_size(*sc.map);
  const QPointF c = sc.proj._map_centre(s.w, s.h);
  for (int y = window.y0(); y < window.y1(); ++y) {
    const RowSpan r = window.row(y);
    for (int x = r.x0; x < r.x1; ++x) {
      const int i = y * s.w + x;
      const Json* o = cell_object(*sc.map, i);
      if (!o) continue;
      const QPointF p = sc.proj._to_screen(x, y) - c;
      if (view && !meets(sc.proj._standing_rect(p), *view)) continue;
      // An odd rot mirrors the image: 3 flips, 2 does not. Comparing with 0 rather than 1 also
      // catches -1, whose remainder in C++ is -1.
      const bool flip = jr::whole(*o, "rot", 0) % 2 != 0;
      out.push_back({p.y(), &art.object_art(jr::str(*o, "obj")), p, flip, sel.object(i)});
    }
  }
}

void add_entities(std::vector<DrawEntry>& out, const MapScene& sc, MapArt& art, const QRectF* view,
                  const canvas::SelectionSet& sel) {
  const MapSize s = map_size(*sc.map);
  const QPointF c = sc.proj._map_centre(s.w, s.h);
  for (const Json& e : jr::list(*sc.map, "entities")) {
    if (!e.is_object()) continue;
    const QPointF p = sc.proj._to_screen(jr::real(e, "x"), jr::real(e, "y")) - c;
    if (view && !meets(sc.proj._standing_rect(p), *view)) continue;
    const Json* id = jr::at(e, "id");
    const bool selected = id && sel.entity(*id);
    out.push_back({p.y(), &art.sprite_art(jr::str(e, "sprite")), p, false, selected});
  }
}
}  // namespace

std::vector<DrawEntry> build_draw_list(const MapScene& scene, MapArt& art, const CellWindow& window,
                                       const QRectF* view) {
  std::vector<DrawEntry> list;
  if (!scene.map) return list;
  const canvas::SelectionSet sel(scene.sel);  // a group of thousands is looked up per thing, not scanned
  add_objects(list, scene, art, window, view, sel);
  add_entities(list, scene, art, view, sel);
  sort_draw_list(list);
  return list;
}

void sort_draw_list(std::vector<DrawEntry>& list) {
  // Objects were collected first, so the stable sort puts an entity after an object of equal
  // depth.
  std::stable_sort(list.begin(), list.end(), [](const DrawEntry& a, const DrawEntry& b) { return a.depth < b.depth; });
}
