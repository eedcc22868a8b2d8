/*
 * Draws one cell of ground as an SVG picture whose height depends on the view. Marks given in cell
 * coordinates pass through at() and are appended in the order of the calls, so face() has to come
 * before the marks or it would cover them. Only the enlarged top face is clipped to the picture.
 */
#include "server/kit/surface.h"

#include <algorithm>

namespace {
// Sutherland-Hodgman against one edge: keep where inside(p) holds.
template <class Inside, class Cross>
std::vector<Pt> clip_edge(const std::vector<Pt>& in, Inside inside, Cross cross) {
  std::vector<Pt> out;
  for (size_t i = 0; i < in.size(); ++i) {
    const Pt& a = in[i];
    const Pt& b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    // When an edge crosses the border, the crossing point is added, whichever way the edge runs.
    // cross is called only for ends on opposite sides, so at_x and at_y never divide by zero.
    if (inside(a) != inside(b)) out.push_back(cross(a, b));
  }
  return out;
}

Pt at_x(Pt a, Pt b, double x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Pt at_y(Pt a, Pt b, double y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }
}  // namespace

std::vector<Pt> clip_to(const std::vector<Pt>& poly, double w, double h) {
  // Each pass works on the result of the one before. A polygon wholly outside ends up empty.
  std::vector<Pt> p = poly;
  p = clip_edge(p, [](Pt q) { return q.x >= 0; }, [](Pt a, Pt b) { return at_x(a, b, 0); });
  p = clip_edge(p, [w](Pt q) { return q.x <= w; }, [w](Pt a, Pt b) { return at_x(a, b, w); });
  p = clip_edge(p, [](Pt q) { return q.y >= 0; }, [](Pt a, Pt b) { return at_y(a, b, 0); });
  p = clip_edge(p, [h](Pt q) { return q.y <= h; }, [h](Pt a, Pt b) { return at_y(a, b, h); });
  return p;
}

Surface::Surface(View view)
    : view_(view), svg_(kGroundW, view == View::Iso ? kGroundIsoH : kGroundTopH) {}

Pt Surface::at(double u, double v) const {
  if (view_ == View::Iso) return {64 + (u - v) * 64, 32 + (u + v) * 32};
  return {64 + u * 128, 32 + v * 64};
}

void Surface::face(Rgba top, Rgba left, Rgba right) {
  // The top view shows no sides, so left and right are ignored.
  if (view_ == View::Top) {
    svg_.rect(0, 0, kGroundW, kGroundTopH, 0, top);
    return;
  }
  svg_.polygon({{0, 32}, {64, 64}, {64, 76}, {0, 44}}, left);
  svg_.polygon({{128, 32}, {64, 64}, {64, 76}, {128, 44}}, right);
  // A pixel wider than the diamond, so smoothed edges of neighbours overlap instead of leaving
  // a hairline of whatever lies below.
  constexpr double k = 1 + 1.2 / 28.6;
  svg_.polygon(clip_to({{64, 32 - 32 * k}, {64 + 64 * k, 32}, {64, 32 + 32 * k}, {64 - 64 * k, 32}}, kGroundW,
                       kGroundIsoH),
               top);
}

void Surface::patch(const std::vector<std::pair<double, double>>& uv, Rgba colour, double opacity) {
  std::vector<Pt> pts;
  for (const auto& [u, v] : uv) pts.push_back(at(u, v));
  svg_.polygon(pts, colour, opacity);
}

void Surface::band(bool rows, double from, double to, Rgba colour, double opacity) {
  if (rows) patch({{-0.5, from}, {0.5, from}, {0.5, to}, {-0.5, to}}, colour, opacity);
  else patch({{from, -0.5}, {from, 0.5}, {to, 0.5}, {to, -0.5}}, colour, opacity);
}

void Surface::dot(double u, double v, double rx, double ry, Rgba colour, double opacity) {
  svg_.ellipse(at(u, v), rx, ry, colour, opacity);
}

void Surface::tuft(double u, double v, double h, Rgba colour) {
  const Pt p = at(u, v);
  // The cap keeps the tip at y = 1 or lower: in the isometric view at u = v = -0.45, p.y is 3.2
  // and a height of 10 becomes 2.2.
  h = std::min(h, p.y - 1);  // a blade cut off by the picture's edge would show as a seam
  svg_.path("M" + Svg::num(p.x - 3) + " " + Svg::num(p.y) + "L" + Svg::num(p.x - 2.5) + " " + Svg::num(p.y - h * 0.7) +
                "L" + Svg::num(p.x - 1) + " " + Svg::num(p.y - 1) + "L" + Svg::num(p.x) + " " + Svg::num(p.y - h) +
                "L" + Svg::num(p.x + 1) + " " + Svg::num(p.y - 1) + "L" + Svg::num(p.x + 2.8) + " " +
                Svg::num(p.y - h * 0.6) + "L" + Svg::num(p.x + 3) + " " + Svg::num(p.y) + "Z",
            colour);
}

void Surface::stroke(std::pair<double, double> a, std::pair<double, double> b, double width, Rgba colour,
                     double opacity) {
  // Only the ends are projected; width is in pixels and stays the same in both views.
  svg_.line({at(a.first, a.second), at(b.first, b.second)}, width, colour, opacity);
}
