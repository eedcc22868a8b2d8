#include "zevador_edit/canvas/cell_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Span {
  double lo, hi;
};

// The t with a * t in [lo, hi]; a zero slope leaves all or nothing.
Span solve(double a, double lo, double hi) {
  if (!std::isfinite(a) || a == 0) return lo <= 0 && 0 <= hi ? Span{-kInf, kInf} : Span{1, 0};
  return a > 0 ? Span{lo / a, hi / a} : Span{hi / a, lo / a};
}

// Whole indices covering [lo, hi] with one cell to spare, cut to [0, n).
RowSpan indices(double lo, double hi, int n) {
  if (!(lo <= hi)) return {};
  const double a = std::max(0.0, std::floor(lo) - 1), b = std::min(double(n), std::ceil(hi) + 2);
  if (!(a < b)) return {};
  return {int(a), int(b)};
}
}  // namespace

bool meets(const QRectF& rect, const QRectF& view) {
  const QRectF r = rect.normalized();
  return r.left() <= view.right() && r.right() >= view.left() && r.top() <= view.bottom() &&
         r.bottom() >= view.top();
}

CellWindow CellWindow::all(MapSize s) {
  CellWindow w;
  w.s_ = s;
  w.y1_ = s.drawable() ? s.h : 0;
  w.ulo_ = w.vlo_ = -kInf;
  w.uhi_ = w.vhi_ = kInf;
  return w;
}

CellWindow CellWindow::near(const Projection& proj, MapSize s, QRectF extent, QRectF view) {
  const QRectF e = extent.normalized();
  const QPointF c = proj._map_centre(s.w, s.h);
  // Anchors whose element meets the view lie in this rectangle, shifted to uncentred map units.
  const double l = view.left() - e.right() + c.x(), r = view.right() - e.left() + c.x();
  const double t = view.top() - e.bottom() + c.y(), b = view.bottom() - e.top() + c.y();
  CellWindow w;
  w.s_ = s;
  w.iso_ = proj.iso;
  const Span u = solve(proj.iso ? proj.tile_w / 2 : proj.tile_w, l, r);
  const Span v = solve(proj.iso ? proj.tile_h / 2 : proj.tile_h, t, b);
  w.ulo_ = u.lo, w.uhi_ = u.hi, w.vlo_ = v.lo, w.vhi_ = v.hi;
  const RowSpan rows = proj.iso ? indices((v.lo - u.hi) / 2, (v.hi - u.lo) / 2, s.h) : indices(v.lo, v.hi, s.h);
  w.y0_ = rows.x0;
  w.y1_ = rows.x1;
  if (!s.drawable()) w.y0_ = w.y1_ = 0;
  return w;
}

RowSpan CellWindow::row(int y) const {
  if (!iso_) return indices(ulo_, uhi_, s_.w);
  return indices(std::max(ulo_ + y, vlo_ - y), std::min(uhi_ + y, vhi_ - y), s_.w);
}
