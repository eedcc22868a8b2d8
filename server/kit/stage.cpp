/*
 * Projects shapes given in cell coordinates to picture pixels and appends them to the stage's SVG.
 * Box, gable and pyramid only list faces; solid turns these outward, drops the hidden ones and
 * shades the rest with light_on. Round shapes skip that and are built from ellipses and arcs with
 * fixed tones. There is no depth buffer, so callers must draw from back to front.
 */
#include "server/kit/stage.h"

#include <algorithm>
#include <cmath>

namespace {
// A cell measured along the ground is about this many pixels, so normals mix cells and pixels fairly.
constexpr double kCellPx = 72;

P3 world(P3 p) { return {p.u * kCellPx, p.v * kCellPx, p.z}; }

P3 sub(P3 a, P3 b) { return {a.u - b.u, a.v - b.v, a.z - b.z}; }

// Newell's normal of a polygon, in world units; points listed counter-clockwise seen from outside.
P3 normal_of(const std::vector<P3>& face) {
  // The sum's length is twice the face's area. It is left unscaled, because its users need only
  // the direction: solid tests a sign and light_on divides the length out.
  P3 n;
  for (size_t i = 0; i < face.size(); ++i) {
    const P3 a = world(face[i]), b = world(face[(i + 1) % face.size()]);
    n.u += (a.v - b.v) * (a.z + b.z);
    n.v += (a.z - b.z) * (a.u + b.u);
    n.z += (a.u - b.u) * (a.v + b.v);
  }
  return n;
}

P3 centroid(const std::vector<P3>& pts) {
  P3 c;
  for (const P3& p : pts) c = {c.u + p.u, c.v + p.v, c.z + p.z};
  // The points must not be empty, as their count is the divisor.
  const double n = double(pts.size());
  return {c.u / n, c.v / n, c.z / n};
}

double dot(P3 a, P3 b) { return a.u * b.u + a.v * b.v + a.z * b.z; }

// The sign tells the winding: on screen, where y grows downward, clockwise comes out positive.
double signed_area(const std::vector<Pt>& pts) {
  double a = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Pt& p = pts[i];
    const Pt& q = pts[(i + 1) % pts.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}
}  // namespace

double light_on(P3 n) {
  // From above and a little from the map's rows side: the screen's left in both views.
  const P3 light = {-0.35, 0.55, 1.0};
  const double len = std::sqrt(dot(n, n)), llen = std::sqrt(dot(light, light));
  if (len == 0) return 0;
  // Subtracting 1 / llen makes a level top come out at 0, so it keeps its exact colour. A face
  // toward +v gets about -0.11 and one toward +u about -0.34, which is why the two visible sides
  // of a box differ.
  return (dot(n, light) / (len * llen) - 1 / llen) * 0.3;
}

Pt Stage::at(P3 p) const {
  // These are the points Surface::at gives, moved down by the difference in picture height: 160 -
  // 76 = 84 here and 160 - 64 = 96 in the top view. Objects therefore line up with the ground when
  // both pictures share a bottom edge.
  if (view_ == View::Iso) return {64 + (p.u - p.v) * 64, 116 + (p.u + p.v) * 32 - p.z};
  return {64 + p.u * 128, 128 + p.v * 64 - p.z};
}

std::vector<P3> Stage::ring(P3 c, double r, int n, double turn) const {
  std::vector<P3> out;
  const double k = r * round_cells();
  for (int i = 0; i < n; ++i) {
    // turn is a fraction of one step: with n = 8 a step is 45 degrees, and a turn of 0.5 moves the
    // points by 22.5.
    const double a = 6.2831853 * (i + turn) / n;
    out.push_back({c.u + k * std::cos(a), c.v + k * std::sin(a), c.z});
  }
  return out;
}

void Stage::solid(const std::vector<std::vector<P3>>& faces, Rgba colour) {
  std::vector<P3> all;
  for (const auto& f : faces) all.insert(all.end(), f.begin(), f.end());
  // Corners shared by several faces count more than once, so this isn't the exact centre; a box 10
  // tall gets a middle at height 6. It only has to lie behind every face, which holds for convex
  // shapes.
  const P3 middle = world(centroid(all));
  // An upward face listed counter-clockwise from above tells which screen winding faces the viewer.
  const double facing = signed_area({at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)}) > 0 ? 1 : -1;
  for (std::vector<P3> face : faces) {
    P3 n = normal_of(face);
    // A normal pointing toward the middle means the face was listed the other way round. Points
    // and normal are flipped together, so callers may list faces in either direction.
    if (dot(n, sub(world(centroid(face)), middle)) < 0) {
      std::reverse(face.begin(), face.end());
      n = {-n.u, -n.v, -n.z};
    }
    std::vector<Pt> pts;
    for (const P3& p : face) pts.push_back(at(p));
    // Drops faces turned away and also those seen edge-on, whose area is about zero, such as a
    // box's u sides in the top view.
    if (signed_area(pts) * facing < 0.5) continue;
    svg_.polygon(pts, shade(colour, light_on(n)));
  }
}

void Stage::box(P3 b, double hu, double hv, double h, Rgba colour) {
  const double u0 = b.u - hu, u1 = b.u + hu, v0 = b.v - hv, v1 = b.v + hv, z0 = b.z, z1 = b.z + h;
  // The underside is left out because both views look from above.
  solid({{{u0, v0, z1}, {u1, v0, z1}, {u1, v1, z1}, {u0, v1, z1}},
         {{u1, v0, z0}, {u1, v1, z0}, {u1, v1, z1}, {u1, v0, z1}},
         {{u0, v1, z0}, {u1, v1, z0}, {u1, v1, z1}, {u0, v1, z1}},
         {{u0, v0, z0}, {u0, v1, z0}, {u0, v1, z1}, {u0, v0, z1}},
         {{u0, v0, z0}, {u1, v0, z0}, {u1, v0, z1}, {u0, v0, z1}}},
        colour);
}

void Stage::gable(P3 b, double hu, double hv, double rise, bool along_u, Rgba roof, Rgba ends) {
  const double u0 = b.u - hu, u1 = b.u + hu, v0 = b.v - hv, v1 = b.v + hv, z = b.z, top = b.z + rise;
  if (along_u) {
    // Slopes and ends are separate calls because their colours differ. Each pair is symmetrical
    // about the roof's centre, so its middle still lies between the two faces and solid can tell
    // outward from inward.
    solid({{{u0, v1, z}, {u1, v1, z}, {u1, b.v, top}, {u0, b.v, top}},
           {{u0, v0, z}, {u1, v0, z}, {u1, b.v, top}, {u0, b.v, top}}},
          roof);
    solid({{{u1, v0, z}, {u1, v1, z}, {u1, b.v, top}}, {{u0, v0, z}, {u0, v1, z}, {u0, b.v, top}}}, ends);
  } else {
    solid({{{u1, v0, z}, {u1, v1, z}, {b.u, v1, top}, {b.u, v0, top}},
           {{u0, v0, z}, {u0, v1, z}, {b.u, v1, top}, {b.u, v0, top}}},
          roof);
    solid({{{u0, v1, z}, {u1, v1, z}, {b.u, v1, top}}, {{u0, v0, z}, {u1, v0, z}, {b.u, v0, top}}}, ends);
  }
}

void Stage::pyramid(P3 b, double hu, double hv, double rise, Rgba colour) {
  const double u0 = b.u - hu, u1 = b.u + hu, v0 = b.v - hv, v1 = b.v + hv, z = b.z;
  const P3 apex = {b.u, b.v, b.z + rise};
  solid({{{u0, v0, z}, {u1, v0, z}, apex}, {{u1, v0, z}, {u1, v1, z}, apex}, {{u1, v1, z}, {u0, v1, z}, apex},
         {{u0, v1, z}, {u0, v0, z}, apex}},
        colour);
}

void Stage::cylinder(P3 b, double r, double h, Rgba side, Rgba top) {
  const Pt bottom = at(b), up = at({b.u, b.v, b.z + h});
  const double ry = r / 2;
  const std::string arc = " A" + Svg::num(r) + " " + Svg::num(ry) + " 0 0 0 ";
  // The outline goes down the left side, along the front half of the bottom ellipse and up the
  // right. Its straight upper edge is hidden by the top ellipse, which must come last.
  svg_.path("M" + Svg::num(up.x - r) + " " + Svg::num(up.y) + " V" + Svg::num(bottom.y) + arc +
                Svg::num(bottom.x + r) + " " + Svg::num(bottom.y) + " V" + Svg::num(up.y) + "Z",
            side);
  // The third away from the light.
  const double x = bottom.x + r / 3, y = bottom.y + ry * std::sqrt(8.0 / 9);
  svg_.path("M" + Svg::num(x) + " " + Svg::num(up.y) + " V" + Svg::num(y) + arc + Svg::num(bottom.x + r) + " " +
                Svg::num(bottom.y) + " V" + Svg::num(up.y) + "Z",
            shade(side, -0.2));
  svg_.ellipse(up, r, ry, top);
}

void Stage::cone(P3 b, double r, double h, Rgba colour) {
  const Pt c = at(b), apex = at({b.u, b.v, b.z + h});
  const double ry = r / 2;
  const std::string arc = " A" + Svg::num(r) + " " + Svg::num(ry) + " 0 0 0 ";
  svg_.path("M" + Svg::num(c.x - r) + " " + Svg::num(c.y) + arc + Svg::num(c.x + r) + " " + Svg::num(c.y) + " L" +
                Svg::num(apex.x) + " " + Svg::num(apex.y) + "Z",
            colour);
  // 0.99 is close to the square root of 1 - 0.15 * 0.15, which puts the start of the shaded part
  // on the base's rim.
  svg_.path("M" + Svg::num(c.x + r * 0.15) + " " + Svg::num(c.y + ry * 0.99) + arc + Svg::num(c.x + r) + " " +
                Svg::num(c.y) + " L" + Svg::num(apex.x) + " " + Svg::num(apex.y) + "Z",
            shade(colour, -0.22));
}

void Stage::disc(P3 c, double r, Rgba colour, double opacity) { svg_.ellipse(at(c), r, r / 2, colour, opacity); }

void Stage::panel(bool u_face, double at_, double a0, double a1, double z0, double z1, Rgba colour) {
  if (u_face && view_ == View::Top) return;
  if (u_face) flat({{at_, a0, z0}, {at_, a1, z0}, {at_, a1, z1}, {at_, a0, z1}}, colour);
  else flat({{a0, at_, z0}, {a1, at_, z0}, {a1, at_, z1}, {a0, at_, z1}}, colour);
}

void Stage::shadow(P3 p, double r, double opacity) { svg_.ellipse(at(p), r, r / 2, {0, 0, 0, 255}, opacity); }

void Stage::ball(P3 c, double r, Rgba colour) {
  const Pt p = at(c);
  svg_.ellipse(p, r, r * 0.92, shade(colour, -0.18));
  // The lit ellipse reaches 0.98r on the left but only 0.74r on the right, so the darker one below
  // shows as a crescent at the lower right.
  svg_.ellipse({p.x - r * 0.12, p.y - r * 0.1}, r * 0.86, r * 0.8, colour);
  svg_.ellipse({p.x - r * 0.38, p.y - r * 0.38}, r * 0.32, r * 0.26, shade(colour, 0.28));
}

// Unlike solid, this neither shades nor drops a shape that faces away.
void Stage::flat(const std::vector<P3>& pts, Rgba colour, double opacity) {
  std::vector<Pt> out;
  for (const P3& p : pts) out.push_back(at(p));
  svg_.polygon(out, colour, opacity);
}
