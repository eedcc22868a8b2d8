#include "zevador_edit/canvas/map_painter.h"

#include "zevador_edit/canvas/cell_window.h"
#include "zevador_edit/canvas/draw_list.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace {
// Whole device pixels at both edges, so neighbouring tiles meet without gaps or seams.
QRect device_rect(const QTransform& t, const QRectF& r) {
  const QRectF d = t.mapRect(r);
  const int l = int(std::lround(d.left())), tp = int(std::lround(d.top()));
  return {l, tp, int(std::lround(d.right())) - l, int(std::lround(d.bottom())) - tp};
}

// Blits device-sized copies of the art; the few looks of a frame are remembered here so the
// shared cache is asked once per look, not once per cell.
class Blitter {
 public:
  Blitter(QPainter& p, TileCache& cache) : p_(p), cache_(cache) {}
  void draw(const QRect& at, const QImage& src, TileLook look) {
    if (at.width() <= 0 || at.height() <= 0) return;
    look.size = at.size();
    p_.drawImage(at.topLeft(), tile(src, look));
  }

 private:
  struct Seen {
    const QImage* src;
    QSize size;
    bool flip;
    TileGrid grid;
    const QImage* tile;
  };
  const QImage& tile(const QImage& src, const TileLook& look) {
    for (const Seen& s : seen_)
      if (s.src == &src && s.size == look.size && s.flip == look.flip && s.grid == look.grid) return *s.tile;
    const QImage& t = cache_.get(src, look);
    if (seen_.size() < 64) seen_.push_back({&src, look.size, look.flip, look.grid, &t});
    return t;
  }
  QPainter& p_;
  TileCache& cache_;
  std::vector<Seen> seen_;
};

struct Frame {
  const MapScene& sc;
  MapSize s;
  QPointF centre;
  const QRectF* view;     // anchor space; nullptr draws everything
  QTransform to_device;   // anchor space to the painter's untransformed coordinates

  QPointF anchor(double x, double y) const { return sc.proj._to_screen(x, y) - centre; }
  CellWindow window(const QRectF& extent) const {
    return view ? CellWindow::near(sc.proj, s, extent, *view) : CellWindow::all(s);
  }
  bool shows(const QRectF& r) const { return !view || meets(r, *view); }
  double unit() const { return to_device.m11(); }  // device pixels per map unit
};

// The grid is part of each ground tile's copy: drawing it cell by cell as strokes costs far more.
TileLook ground_look(const Frame& f) {
  TileLook look;
  if (!f.sc.grid_on) return look;
  look.grid = f.sc.proj.iso ? TileGrid::Diamond : TileGrid::Square;
  look.line = f.unit();
  look.diamond = f.sc.proj.iso ? f.sc.proj.tile_h / (f.sc.proj.tile_h + 12) : 1;
  return look;
}

void draw_ground(Blitter& b, const Frame& f, MapArt& art) {
  const TileLook look = ground_look(f);
  const CellWindow win = f.window(f.sc.proj.ground_extent());
  std::string last_id;
  const QImage* last = nullptr;
  for (int y = win.y0(); y < win.y1(); ++y) {
    const RowSpan r = win.row(y);
    for (int x = r.x0; x < r.x1; ++x) {
      const QRectF rect = f.sc.proj._ground_rect(f.anchor(x, y));
      if (!f.shows(rect)) continue;
      std::string id = cell_ground(*f.sc.map, y * f.s.w + x, f.sc.default_tile);
      if (!last || id != last_id) last = &art.ground_art(id), last_id = std::move(id);
      b.draw(device_rect(f.to_device, rect), *last, look);
    }
  }
}

void outline(QPainter& p, const Frame& f, const QRectF& r, double grow, double opacity) {
  QColor c = f.sc.accent;
  c.setAlphaF(float(opacity));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(c, 2 * f.unit() / f.sc.zoom));  // 2 canvas pixels at any zoom
  p.setBrush(Qt::NoBrush);
  p.drawRect(f.to_device.mapRect(r.adjusted(-grow, -grow, grow, grow)));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void draw_ghost(QPainter& p, Blitter& b, const Frame& f, MapArt& art) {
  if (f.sc.hover_cell < 0 || !f.sc.tool) return;
  const std::string mode = jr::str(*f.sc.tool, "mode");
  const QImage* img = nullptr;
  if (mode == "object") img = &art.object_art(jr::str(*f.sc.tool, "obj"));
  if (mode == "entity") img = &art.sprite_art(jr::str(jr::object(*f.sc.tool, "person"), "sprite"));
  if (!img) return;
  const QRectF r = f.sc.proj._standing_rect(f.anchor(f.sc.hover_cell % f.s.w, f.sc.hover_cell / f.s.w));
  outline(p, f, r, 2, 0.7);
  p.setOpacity(0.55);
  b.draw(device_rect(f.to_device, r), *img, TileLook{});
  p.setOpacity(1);
}
// The selection outline lies under the image it frames.
void draw_entry(QPainter& p, Blitter& b, const Frame& f, const DrawEntry& e) {
  const QRectF r = f.sc.proj._standing_rect(e.point);
  if (!f.shows(r)) return;
  if (e.sel) outline(p, f, r, 3, 0.9);
  TileLook look;
  look.flip = e.flip;
  b.draw(device_rect(f.to_device, r), *e.texture, look);
}

// One band of the frame, everything clipped to it and in the frame's order.
void paint_band(QPainter& p, Blitter& b, const Frame& f, MapArt& art, const std::vector<DrawEntry>& list) {
  draw_ground(b, f, art);
  for (const DrawEntry& e : list) draw_entry(p, b, f, e);
  draw_ghost(p, b, f, art);
}

constexpr int kBand = 256;  // rows kept warm in cache while the tiles of a band land on them
}  // namespace

QColor map_fill() { return QColor::fromRgbF(0.07f, 0.08f, 0.13f); }

void paint_map(QPainter& p, const MapScene& scene, MapArt& art, QSizeF canvas, QRectF exposed, bool cull) {
  p.fillRect(QRectF(QPointF(0, 0), canvas), map_fill());
  if (!scene.map) return;
  const MapSize s = map_size(*scene.map);
  if (!s.drawable() || !(scene.zoom > 0 && std::isfinite(scene.zoom)) || !scene.proj.drawable()) return;
  const QTransform t = view_transform(canvas, scene.cam, scene.zoom);
  const QTransform inv = t.inverted();
  // Culling keeps a margin for outlines (3 units) and for smoothing, which may reach a pixel or two.
  const double m = 3 + 3 / scene.zoom;
  const QRectF view = inv.mapRect(exposed).adjusted(-m, -m, m, m);
  p.save();
  const QTransform to_device = t * p.worldTransform();
  const QRectF dev = p.worldTransform().mapRect(exposed);
  const Frame whole{scene, s, scene.proj._map_centre(s.w, s.h), cull ? &view : nullptr, to_device};
  const std::vector<DrawEntry> list =
      build_draw_list(scene, art, whole.window(scene.proj.standing_extent()), whole.view);
  p.setWorldTransform(QTransform());
  p.setRenderHint(QPainter::Antialiasing, false);
  Blitter b(p, art.scaled);
  // A plain rectangle replaces the clip (an intersected one makes every blit slower), so it is
  // narrowed to the caller's clip by hand.
  const QRectF outer = p.hasClipping() ? dev & p.clipBoundingRect() : dev;
  const double band_h = cull ? kBand : std::ceil(outer.height()) + 1;  // drawing everything is one band
  for (double top = std::floor(outer.top()); top < outer.bottom(); top += band_h) {
    const QRectF band = QRectF(outer.left(), top, outer.width(), band_h) & outer;
    const QRectF band_view = to_device.inverted().mapRect(band).adjusted(-m, -m, m, m);
    p.setClipRect(band);
    paint_band(p, b, Frame{scene, s, whole.centre, cull ? &band_view : nullptr, to_device}, art, list);
  }
  p.restore();
  art.scaled.trim();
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
