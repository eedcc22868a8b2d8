/*
 * Paints a tool's working marks over the map: a faint copied region first, then the box.
 * paint_overlay refuses a level, projection or zoom that cannot be drawn, then builds one View for
 * both helpers. Cells pass through anchor space, map units measured from the map's centre, before
 * the view transform takes them to canvas pixels.
 */
#include "zevador_edit/canvas/map_overlay.h"

#include "zevador_edit/canvas/cell_window.h"
#include "zevador_edit/canvas/draw_list.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
struct View {
  const MapScene& sc;
  MapSize s;
  QPointF centre;
  QTransform t;  // anchor space to canvas pixels
  QPointF anchor(double x, double y) const { return sc.proj._to_screen(x, y) - centre; }
};

// The copied region's art, faint, on the cells of the level it would land on; cells beyond the
// level's edge are left to the box around it.
void draw_clip(QPainter& p, const View& v, MapArt& art, QSizeF canvas, const Json& clip, QPoint at) {
  const int cw = int(jr::whole(clip, "w", 0)), ch = int(jr::whole(clip, "h", 0));
  // Both corners are inclusive, hence the - 1: a clip 3 cells wide at x = 5 covers cells 5 to 7.
  const CellRect on_level = CellRect{at.x(), at.y(), at.x() + cw - 1, at.y() + ch - 1}.inside(v.s);
  if (on_level.empty()) return;
  const QRectF view = v.t.inverted().mapRect(QRectF(QPointF(0, 0), canvas));
  // The window allows for ground and standing art together, so a cell whose ground is out of view
  // still counts when its object reaches in.
  const CellWindow win = CellWindow::near(v.sc.proj, v.s, v.sc.proj.ground_extent() | v.sc.proj.standing_extent(), view);
  const Json& ground = jr::list(clip, "ground");
  const Json& objects = jr::list(clip, "objects");
  std::vector<DrawEntry> standing;
  p.setOpacity(0.5);
  // The window's ends are exclusive and on_level's inclusive, so the window's lose one before they
  // are compared.
  for (int y = std::max(on_level.y0, win.y0()); y <= std::min(on_level.y1, win.y1() - 1); ++y) {
    const RowSpan r = win.row(y);
    for (int x = std::max(on_level.x0, r.x0); x <= std::min(on_level.x1, r.x1 - 1); ++x) {
      // Indexes the clip's own rows, not the level's: for a clip 3 wide at (5, 2), level cell (6,
      // 4) is entry 2 * 3 + 1 = 7.
      const size_t i = size_t((y - at.y()) * cw + (x - at.x()));
      const QPointF a = v.anchor(x, y);
      if (i < ground.size() && ground[i].is_string())
        p.drawImage(v.t.mapRect(v.sc.proj._ground_rect(a)), art.ground_art(ground[i].get<std::string>()));
      // Collected rather than drawn, since objects and entities must be sorted together before
      // they can overlap properly. An odd rot mirrors the image.
      if (i < objects.size() && objects[i].is_object())
        standing.push_back({a.y(), &art.object_art(jr::str(objects[i], "obj")), a, jr::whole(objects[i], "rot", 0) % 2 != 0});
    }
  }
  for (const Json& e : jr::list(clip, "entities")) {
    const double x = jr::real(e, "x") + at.x(), y = jr::real(e, "y") + at.y();
    // Entities may stand between cells, so the nearest cell decides: x = 7.6 counts as 8.
    if (!on_level.contains(int(std::round(x)), int(std::round(y)))) continue;
    const QPointF a = v.anchor(x, y);
    standing.push_back({a.y(), &art.sprite_art(jr::str(e, "sprite")), a, false});
  }
  sort_draw_list(standing);
  for (const DrawEntry& d : standing) {
    const QRectF r = v.t.mapRect(v.sc.proj._standing_rect(d.point));
    if (!d.flip) {
      p.drawImage(r, *d.texture);
      continue;
    }
    p.save();
    // Together with the scale this sends x to left + right - x, mirroring the image in place:
    // between 10 and 30, 10 lands on 30.
    p.translate(r.left() + r.right(), 0);
    p.scale(-1, 1);
    p.drawImage(r, *d.texture);
    p.restore();
  }
  p.setOpacity(1);
}

void draw_box(QPainter& p, const View& v, const MapOverlay& o) {
  const QColor ink = o.ink.isValid() ? o.ink : v.sc.accent;
  QColor fill = ink;
  fill.setAlphaF(o.box == MapOverlay::Box::Clear || o.box == MapOverlay::Box::Fill ? 0.16f : 0.08f);
  QPen pen(ink, 2);
  if (o.box == MapOverlay::Box::Select || o.box == MapOverlay::Box::Region) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.setBrush(fill);
  p.drawPolygon(v.t.map(cells_outline(v.sc.proj, v.s, o.cells)));
}
}  // namespace

QPolygonF cells_outline(const Projection& proj, MapSize s, const CellRect& r) {
  const QPointF c = proj._map_centre(s.w, s.h);
  const auto at = [&](int x, int y) { return proj._to_screen(x, y) - c; };
  // The cells' outer corners; a cell's anchor is its top corner (its top-left from above).
  QPolygonF poly{at(r.x0, r.y0), at(r.x1 + 1, r.y0), at(r.x1 + 1, r.y1 + 1), at(r.x0, r.y1 + 1)};
  return poly;
}

void paint_overlay(QPainter& p, const MapScene& sc, MapArt& art, QSizeF canvas, const MapOverlay& o) {
  if (!sc.map || o.empty()) return;
  const MapSize s = map_size(*sc.map);
  // Written as !(zoom > 0) so that a NaN zoom is refused as well.
  if (!s.drawable() || !sc.proj.drawable() || !(sc.zoom > 0)) return;
  const View v{sc, s, sc.proj._map_centre(s.w, s.h), view_transform(canvas, sc.cam, sc.zoom)};
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (o.clip) draw_clip(p, v, art, canvas, *o.clip, o.clip_at);
  if (o.box != MapOverlay::Box::None && !o.cells.empty()) draw_box(p, v, o);
  p.restore();
}
