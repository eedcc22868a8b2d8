#include "zevador_edit/canvas/map_painter.h"

#include "zevador_edit/canvas/cell_window.h"
#include "zevador_edit/canvas/draw_list.h"

#include <QPainter>
#include <cmath>
#include <utility>
#include <vector>

namespace {
// Ground ids repeat across a map: remember the few a frame meets instead of asking per cell.
class GroundMemo {
 public:
  explicit GroundMemo(MapArt& art) : art_(art) {}
  const QImage& operator()(const std::string& id) {
    for (const auto& [key, img] : seen_)
      if (key == id) return *img;
    seen_.emplace_back(id, &art_.ground_art(id));
    return *seen_.back().second;
  }

 private:
  MapArt& art_;
  std::vector<std::pair<std::string, const QImage*>> seen_;
};

struct Frame {
  const MapScene& sc;
  MapSize s;
  QPointF centre;
  const QRectF* view;  // anchor space; nullptr draws everything
  QRectF ground_ext, standing_ext;

  QPointF anchor(double x, double y) const { return sc.proj._to_screen(x, y) - centre; }
  CellWindow window(const QRectF& extent) const {
    return view ? CellWindow::near(sc.proj, s, extent, *view) : CellWindow::all(s);
  }
  bool shows(const QRectF& r) const { return !view || meets(r, *view); }
};

void draw_ground(QPainter& p, const Frame& f, MapArt& art) {
  GroundMemo memo(art);
  const CellWindow win = f.window(f.ground_ext);
  for (int y = win.y0(); y < win.y1(); ++y) {
    const RowSpan r = win.row(y);
    for (int x = r.x0; x < r.x1; ++x) {
      const QRectF rect = f.sc.proj._ground_rect(f.anchor(x, y));
      if (!f.shows(rect)) continue;
      p.drawImage(rect, memo(cell_ground(*f.sc.map, y * f.s.w + x, f.sc.default_tile)));
    }
  }
}

void draw_iso_grid(QPainter& p, const Frame& f) {
  const double hw = f.sc.proj.tile_w / 2, th = f.sc.proj.tile_h;
  const CellWindow win = f.window(f.ground_ext);
  for (int y = win.y0(); y < win.y1(); ++y) {
    const RowSpan r = win.row(y);
    for (int x = r.x0; x < r.x1; ++x) {
      const QPointF a = f.anchor(x, y);
      if (!f.shows(f.sc.proj._ground_rect(a))) continue;
      const QPointF d[5] = {a, a + QPointF(hw, th / 2), a + QPointF(0, th), a + QPointF(-hw, th / 2), a};
      p.drawPolyline(d, 5);
    }
  }
}

void draw_flat_grid(QPainter& p, const Frame& f) {
  const double tw = f.sc.proj.tile_w, th = f.sc.proj.tile_h;
  const QPointF c = f.centre;
  for (int x = 0; x <= f.s.w; ++x) {
    const QLineF l(x * tw - c.x(), -c.y(), x * tw - c.x(), f.s.h * th - c.y());
    if (f.shows(QRectF(l.p1(), l.p2()))) p.drawLine(l);
  }
  for (int y = 0; y <= f.s.h; ++y) {
    const QLineF l(-c.x(), y * th - c.y(), f.s.w * tw - c.x(), y * th - c.y());
    if (f.shows(QRectF(l.p1(), l.p2()))) p.drawLine(l);
  }
}

void draw_grid(QPainter& p, const Frame& f) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 0, 0, 36), 1.0));  // black at opacity 0.14
  p.setBrush(Qt::NoBrush);
  if (f.sc.proj.iso)
    draw_iso_grid(p, f);
  else
    draw_flat_grid(p, f);
}

void outline(QPainter& p, const QRectF& r, double grow, double opacity, double zoom) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QColor c = map_accent();
  c.setAlphaF(float(opacity));
  p.setPen(QPen(c, 2 / zoom));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(-grow, -grow, grow, grow));
  p.setRenderHint(QPainter::Antialiasing, false);
}

// Mirrored left to right within the same rectangle.
void draw_standing(QPainter& p, const QRectF& r, const QImage& img, bool flip) {
  if (!flip) return p.drawImage(r, img);
  const QTransform t = p.worldTransform();
  p.setWorldTransform(QTransform(-1, 0, 0, 1, 2 * r.center().x(), 0) * t);
  p.drawImage(r, img);
  p.setWorldTransform(t);
}

void draw_entries(QPainter& p, const Frame& f, MapArt& art) {
  p.setRenderHint(QPainter::Antialiasing, false);
  const CellWindow win = f.window(f.standing_ext);
  for (const DrawEntry& e : build_draw_list(f.sc, art, win, f.view)) {
    const QRectF r = f.sc.proj._standing_rect(e.point);
    if (e.sel) outline(p, r, 3, 0.9, f.sc.zoom);
    draw_standing(p, r, *e.texture, e.flip);
  }
}

void draw_ghost(QPainter& p, const Frame& f, MapArt& art) {
  if (f.sc.hover_cell < 0 || !f.sc.tool) return;
  const std::string mode = jr::str(*f.sc.tool, "mode");
  const QImage* img = nullptr;
  if (mode == "object") img = &art.object_art(jr::str(*f.sc.tool, "obj"));
  if (mode == "entity") img = &art.sprite_art(jr::str(jr::object(*f.sc.tool, "person"), "sprite"));
  if (!img) return;
  const QRectF r = f.sc.proj._standing_rect(f.anchor(f.sc.hover_cell % f.s.w, f.sc.hover_cell / f.s.w));
  outline(p, r, 2, 0.7, f.sc.zoom);
  p.setOpacity(0.55);
  p.drawImage(r, *img);
  p.setOpacity(1);
}
}  // namespace

QColor map_fill() { return QColor::fromRgbF(0.07f, 0.08f, 0.13f); }
QColor map_accent() { return QColor::fromRgbF(0.0f, 1.0f, 0.52f); }

void paint_map(QPainter& p, const MapScene& scene, MapArt& art, QSizeF canvas, QRectF exposed, bool cull) {
  p.fillRect(QRectF(QPointF(0, 0), canvas), map_fill());
  if (!scene.map) return;
  const MapSize s = map_size(*scene.map);
  if (!s.drawable() || !(scene.zoom > 0 && std::isfinite(scene.zoom)) || !scene.proj.drawable()) return;
  const QTransform t = view_transform(canvas, scene.cam, scene.zoom);
  // Culling keeps a margin for outlines (3 units) and for smoothing, which may reach a pixel or two.
  const double m = 3 + 3 / scene.zoom;
  const QRectF view = t.inverted().mapRect(exposed).adjusted(-m, -m, m, m);
  const Frame f{scene, s, scene.proj._map_centre(s.w, s.h), cull ? &view : nullptr,
                scene.proj.ground_extent(), scene.proj.standing_extent()};
  p.save();
  // Images are drawn aliased so that neighbouring tiles meet without seams; lines are smoothed.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setWorldTransform(t, true);
  draw_ground(p, f, art);
  if (scene.grid_on) draw_grid(p, f);
  draw_entries(p, f, art);
  draw_ghost(p, f, art);
  p.restore();
}

QRectF level_bounds(const MapScene& scene) {
  if (!scene.map) return {};
  const MapSize s = map_size(*scene.map);
  if (!s.drawable()) return {};
  const Projection& pr = scene.proj;
  const QPointF c = pr._map_centre(s.w, s.h);
  const QRectF cell = pr.ground_extent().normalized() | pr.standing_extent().normalized();
  QRectF all;
  for (const QPointF corner : {pr._to_screen(0, 0), pr._to_screen(s.w - 1, 0), pr._to_screen(0, s.h - 1),
                               pr._to_screen(s.w - 1, s.h - 1)})
    all |= cell.translated(corner - c);
  return QRectF(all.topLeft() * scene.zoom, all.size() * scene.zoom);
}
