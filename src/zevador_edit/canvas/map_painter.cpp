#include "zevador_edit/canvas/map_painter.h"

#include "zevador_edit/canvas/cell_window.h"
#include "zevador_edit/canvas/draw_list.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace {
QRect rounded(const QRectF& d) {
  const int l = int(std::lround(d.left())), t = int(std::lround(d.top()));
  return {l, t, int(std::lround(d.right())) - l, int(std::lround(d.bottom())) - t};
}

bool whole_shift(const QTransform& t) {
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// Whole device pixels at both edges, so neighbouring tiles meet without gaps or seams. They are
// rounded in the canvas's own pixels and then shifted by the painter's own whole-pixel transform:
// rounding halves away from zero is not the same on both sides of an origin, so a strip of the
// canvas drawn at its own origin would otherwise put a tile a pixel away from where the whole does.
QRect device_rect(const QTransform& view, const QTransform& world, const QRectF& r) {
  if (!whole_shift(world)) return rounded((view * world).mapRect(r));
  return rounded(view.mapRect(r)).translated(int(world.dx()), int(world.dy()));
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
  QTransform to_canvas;   // anchor space to canvas pixels
  QTransform world;       // the painter's own transform, canvas pixels to device
  QTransform to_device;   // to_canvas, then world

  QPointF anchor(double x, double y) const { return sc.proj._to_screen(x, y) - centre; }
  CellWindow window(const QRectF& extent) const {
    return view ? CellWindow::near(sc.proj, s, extent, *view) : CellWindow::all(s);
  }
  bool shows(const QRectF& r) const { return !view || meets(r, *view); }
  double unit() const { return to_device.m11(); }  // device pixels per map unit
  QRect device(const QRectF& r) const { return device_rect(to_canvas, world, r); }
};

// Isometric grid cells are blitted outlines, one scaled copy per frame size: stroking each
// diamond as a path costs far more. The copy covers the whole ground rectangle so it lands
// on exactly the pixels of the tile it outlines.
TileLook grid_look(const Frame& f) {
  TileLook look;
  look.grid = TileGrid::Diamond;
  look.line = f.unit();
  look.diamond = f.sc.proj.tile_h / (f.sc.proj.tile_h + 12);
  return look;
}

void draw_ground(Blitter& b, const Frame& f, MapArt& art) {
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
      b.draw(f.device(rect), *last, TileLook{});
    }
  }
}

void draw_iso_grid(Blitter& b, const Frame& f) {
  static const QImage nothing;  // the outline alone, over whatever the ground left
  const TileLook look = grid_look(f);
  const CellWindow win = f.window(f.sc.proj.ground_extent());
  for (int y = win.y0(); y < win.y1(); ++y) {
    const RowSpan r = win.row(y);
    for (int x = r.x0; x < r.x1; ++x) {
      const QRectF rect = f.sc.proj._ground_rect(f.anchor(x, y));
      if (f.shows(rect)) b.draw(f.device(rect), nothing, look);
    }
  }
}

// Top-down lines run the whole map; axis-aligned, they are plain rectangles, far cheaper than strokes.
void draw_square_grid(QPainter& p, const Frame& f) {
  const Projection& pr = f.sc.proj;
  const QPointF o = f.anchor(0, 0);
  const double W = f.s.w * pr.tile_w, H = f.s.h * pr.tile_h;
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor ink(0, 0, 0, 36);  // black at 0.14
  auto line = [&](const QRectF& r) {
    if (f.shows(r)) p.fillRect(f.to_device.mapRect(r), ink);
  };
  for (int x = 0; x <= f.s.w; ++x) line(QRectF(o.x() + x * pr.tile_w - 0.5, o.y(), 1, H));
  for (int y = 0; y <= f.s.h; ++y) line(QRectF(o.x(), o.y() + y * pr.tile_h - 0.5, W, 1));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void draw_grid(QPainter& p, Blitter& b, const Frame& f) {
  if (!f.sc.grid_on) return;
  if (f.sc.proj.iso) draw_iso_grid(b, f);
  else draw_square_grid(p, f);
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
  const PlacementGhost& g = f.sc.ghost;
  if (f.sc.hover_cell < 0 || g.art == PlacementGhost::Art::None) return;
  const QImage* img = g.art == PlacementGhost::Art::Object ? &art.object_art(g.id) : &art.sprite_art(g.id);
  const QRectF r = f.sc.proj._standing_rect(f.anchor(f.sc.hover_cell % f.s.w, f.sc.hover_cell / f.s.w));
  outline(p, f, r, 2, 0.7);
  p.setOpacity(0.55);
  b.draw(f.device(r), *img, TileLook{});
  p.setOpacity(1);
}
// The selection outline lies under the image it frames.
void draw_entry(QPainter& p, Blitter& b, const Frame& f, const DrawEntry& e) {
  const QRectF r = f.sc.proj._standing_rect(e.point);
  if (!f.shows(r)) return;
  if (e.sel) outline(p, f, r, 3, 0.9);
  TileLook look;
  look.flip = e.flip;
  b.draw(f.device(r), *e.texture, look);
}

// One band of the frame, everything clipped to it and in the frame's order.
void paint_band(QPainter& p, Blitter& b, const Frame& f, MapArt& art, const std::vector<DrawEntry>& list) {
  draw_ground(b, f, art);
  draw_grid(p, b, f);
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
  const Frame whole{scene, s, scene.proj._map_centre(s.w, s.h), cull ? &view : nullptr, t, p.worldTransform(), to_device};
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
    paint_band(p, b, Frame{scene, s, whole.centre, cull ? &band_view : nullptr, t, whole.world, to_device}, art, list);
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
