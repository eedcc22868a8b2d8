/*
 * Paints trees, plants, stones and shore finds. Solid things are built from the stage's balls,
 * cones and cylinders, or from the faces that lump makes; flat details go straight into the SVG
 * from a point that s.at() projects, with offsets in picture units where negative y is up. Bushes
 * and conifers share the helpers bush_at and tiers, so a change there alters two objects each.
 * Later shapes cover earlier ones.
 */
#include "server/kit/object_drawers.h"
#include "server/kit/palette_colours.h"

#include <cmath>

namespace {
// A faceted lump: a ring of n points at the bottom, a smaller one on top, shaded face by face.
void lump(Stage& s, P3 base, double r_bottom, double r_top, double h, int n, Rgba colour, double turn = 0.3) {
  // The upper ring is turned against the lower, which twists the sides. With n = 6 the lump has
  // seven faces, the top and six sides, the last joining point 5 back to point 0; n must be at
  // least 3. No face closes the bottom.
  const std::vector<P3> lo = s.ring(base, r_bottom, n), hi = s.ring({base.u, base.v, base.z + h}, r_top, n, turn);
  std::vector<std::vector<P3>> faces = {hi};
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    faces.push_back({lo[i], lo[j], hi[j], hi[i]});
  }
  s.solid(faces, colour);
}

// Tiers of a conifer: stacked cones, the lowest widest.
void tiers(Stage& s, Rgba leaf, bool snowy) {
  // Each tier starts below the tip of the one before: 30 to 66, 52 to 84, 72 to 102.
  const double zs[3] = {30, 52, 72}, rs[3] = {34, 27, 19}, hs[3] = {36, 32, 30};
  for (int i = 0; i < 3; ++i) {
    s.cone({0, 0, zs[i]}, rs[i], hs[i], leaf);
    // A cone cut at 0.45 of its height has 0.55 of its radius left, so the cap lies along the
    // tier's own slope and ends at its tip: for the lowest, 46.2 + 19.8 = 66. The next tier then
    // covers that tip.
    if (snowy) s.cone({0, 0, zs[i] + hs[i] * 0.45}, rs[i] * 0.55, hs[i] * 0.55, kc::SNOW);
  }
}

void bush_at(Stage& s, Rgba leaf) {
  s.shadow({0, 0, 0}, 34);
  s.ball({-0.12, 0.06, 16}, 18, shade(leaf, -0.06));
  s.ball({0.14, -0.02, 17}, 17, leaf);
  s.ball({0, 0.02, 28}, 19, shade(leaf, 0.05));
}
}  // namespace

void draw_oak(Stage& s) {
  s.shadow({0, 0, 0}, 40);
  s.cylinder({0, 0, 0}, 7, 46, kc::BARK, shade(kc::BARK, 0.2));
  s.ball({-0.14, 0.06, 58}, 25, shade(kc::LEAF, -0.08));
  s.ball({0.16, -0.04, 60}, 24, shade(kc::LEAF, -0.04));
  s.ball({0.02, 0.1, 52}, 22, kc::LEAF);
  s.ball({0, -0.04, 80}, 26, shade(kc::LEAF, 0.04));
}

void draw_pine(Stage& s) {
  s.shadow({0, 0, 0}, 34);
  s.cylinder({0, 0, 0}, 6, 34, kc::BARK, shade(kc::BARK, 0.2));
  tiers(s, kc::LEAF_DARK, false);
}

void draw_snowpine(Stage& s) {
  s.shadow({0, 0, 0}, 34);
  s.cylinder({0, 0, 0}, 6, 34, kc::BARK, shade(kc::BARK, 0.2));
  tiers(s, hex(0x3d7a5a), true);
}

void draw_palm(Stage& s) {
  s.shadow({0.05, 0, 0}, 36);
  // The trunk leans and curves, narrowing towards the crown, ringed where old fronds fell.
  const Pt foot = s.at({0, 0, 0}), crown = {foot.x + 15, foot.y - 84};
  std::vector<Pt> left, right;
  std::vector<std::vector<Pt>> rings;
  for (int i = 0; i <= 8; ++i) {
    // Height grows with t and the lean with its square, so half way up, at 42 of 84, the trunk has
    // moved only 3.75 of 15; the half width falls from 7 to 4.
    const double t = i / 8.0, w = 7 - 3 * t;
    const Pt c = {foot.x + (crown.x - foot.x) * t * t, foot.y + (crown.y - foot.y) * t};
    left.push_back({c.x - w, c.y});
    // Put in front, so the right side runs from the crown down; joined to the left side it gives
    // an outline that doesn't cross itself.
    right.insert(right.begin(), {c.x + w, c.y});
    // Kept for later, as the trunk polygon would cover them; foot and crown get none.
    if (i > 0 && i < 8) rings.push_back({{c.x - w, c.y + 1}, {c.x + w, c.y - 1}});
  }
  left.insert(left.end(), right.begin(), right.end());
  s.svg().polygon(left, hex(0x9a7048));
  for (const auto& r : rings) s.svg().line(r, 1.4, hex(0x6f4f30));
  const Pt top = crown;
  const double fronds[6][2] = {{-44, 6}, {-30, -14}, {-6, -22}, {22, -18}, {42, 2}, {8, 12}};
  for (const auto& f : fronds) {
    // A row holds a frond's offset, and its tip droops 14 further: {-44, 6} ends 44 left of the
    // crown and 20 below. The path goes out along one curve and returns along a lower one; fronds
    // with a positive second number hang and are darker.
    const double ex = top.x + f[0], ey = top.y + f[1] + 14;
    s.svg().path("M" + Svg::num(top.x) + " " + Svg::num(top.y) + "Q" + Svg::num((top.x + ex) / 2) + " " +
                     Svg::num(top.y + f[1] - 16) + " " + Svg::num(ex) + " " + Svg::num(ey) + "Q" +
                     Svg::num((top.x + ex) / 2) + " " + Svg::num(top.y + f[1] - 2) + " " + Svg::num(top.x) + " " +
                     Svg::num(top.y + 4) + "Z",
                 f[1] > 0 ? shade(kc::LEAF, -0.12) : kc::LEAF);
  }
  for (int i = 0; i < 3; ++i) s.svg().ellipse({top.x - 5 + i * 5.0, top.y + 6 + (i % 2) * 2.0}, 4, 4, hex(0x6b4a2b));
}

void draw_bush(Stage& s) { bush_at(s, hex(0x4f9a45)); }

void draw_berrybush(Stage& s) {
  bush_at(s, hex(0x3f8c47));
  const double berries[6][3] = {{-0.16, 0.1, 22}, {-0.04, 0.14, 30}, {0.12, 0.06, 24}, {0.02, 0.08, 40}, {0.16, -0.06, 30}, {-0.1, 0, 36}};
  for (const auto& b : berries) s.svg().ellipse(s.at({b[0], b[1], b[2]}), 3, 3, hex(0xd8445c));
}

void draw_rock(Stage& s) {
  s.shadow({0, 0, 0}, 32);
  lump(s, {0, 0, 0}, 28, 17, 22, 6, kc::STONE);
}

void draw_boulder(Stage& s) {
  s.shadow({0, 0, 0}, 44);
  lump(s, {0, 0, 0}, 40, 26, 42, 7, hex(0x8d9099), 0.45);
  lump(s, {0.2, 0.16, 0}, 14, 8, 12, 5, hex(0xa3a6ad));
  s.svg().ellipse(s.at({-0.05, 0.02, 42}), 14, 5, hex(0x6f9a4e), 0.85);
}

void draw_stump(Stage& s) {
  s.shadow({0, 0, 0}, 26);
  s.cylinder({0, 0, 0}, 17, 14, kc::BARK, hex(0xd6ae78));
  s.disc({0, 0, 14}, 11, hex(0xc19660));
  s.disc({0, 0, 14}, 5, hex(0xd6ae78));
}

void draw_log(Stage& s) {
  // It lies across the view, so its cut end faces the viewer in either view.
  const bool iso = s.view() == View::Iso;
  s.shadow({0, 0, 0}, iso ? 40 : 24);
  // The long side runs along u in isometric view and along v from above; the end point below
  // repeats the half length and must change with it.
  s.box({0, 0, 0}, iso ? 0.34 : 0.09, iso ? 0.09 : 0.3, 15, kc::BARK);
  const Pt end = iso ? s.at({0.34, 0, 7.5}) : s.at({0, 0.3, 7.5});
  s.svg().ellipse(end, iso ? 7 : 11, iso ? 9 : 7.5, hex(0xd6ae78));
  s.svg().ellipse(end, iso ? 3.5 : 5.5, iso ? 4.5 : 3.7, hex(0xc19660));
  s.svg().ellipse(s.at({iso ? -0.1 : 0, iso ? 0.09 : -0.1, 13}), 6, 2, hex(0x6f9a4e), 0.8);
}

void draw_flowers(Stage& s) {
  const double spots[7][2] = {{-0.2, -0.1}, {0.05, -0.22}, {0.2, 0.02}, {-0.05, 0.12}, {0.18, 0.22}, {-0.24, 0.2}, {0, -0.02}};
  const Rgba petals[] = {hex(0xf294b6), hex(0xf5d04c), hex(0xfff4df), hex(0xb9a3f0)};
  for (int i = 0; i < 7; ++i) {
    const Pt p = s.at({spots[i][0], spots[i][1], 0});
    s.svg().line({p, {p.x + 1, p.y - 10}}, 1.6, hex(0x4f8f3d));
    s.svg().ellipse({p.x + 1, p.y - 12}, 4.5, 3.5, petals[i % 4]);
    s.svg().ellipse({p.x + 1, p.y - 12}, 1.6, 1.4, hex(0xe0902f));
  }
}

void draw_mushrooms(Stage& s) {
  const double ms[3][3] = {{-0.12, 0.06, 1.0}, {0.12, -0.04, 0.8}, {0.04, 0.16, 0.6}};
  for (const auto& m : ms) {
    // The third number scales the whole mushroom: at 0.6 the cap is 26 * 0.6 = 15.6 wide.
    const double k = m[2];
    s.shadow({m[0], m[1], 0}, 12 * k, 0.14);
    s.cylinder({m[0], m[1], 0}, 4 * k, 14 * k, hex(0xf1e6d0), hex(0xf1e6d0));
    const Pt c = s.at({m[0], m[1], 14 * k});
    s.svg().path("M" + Svg::num(c.x - 13 * k) + " " + Svg::num(c.y + 2) + "Q" + Svg::num(c.x) + " " +
                     Svg::num(c.y - 20 * k) + " " + Svg::num(c.x + 13 * k) + " " + Svg::num(c.y + 2) + "Z",
                 hex(0xd64a3d));
    s.svg().ellipse({c.x - 4 * k, c.y - 5 * k}, 2.2 * k, 1.8 * k, hex(0xfff4e8));
    s.svg().ellipse({c.x + 5 * k, c.y - 3 * k}, 1.8 * k, 1.5 * k, hex(0xfff4e8));
  }
}

void draw_reeds(Stage& s) {
  const double rs[7][3] = {{-0.2, 0.04, 44}, {-0.1, -0.12, 52}, {0, 0.1, 40}, {0.08, -0.04, 56}, {0.18, 0.08, 46}, {-0.04, 0.22, 36}, {0.2, -0.18, 42}};
  for (const auto& r : rs) {
    const Pt p = s.at({r[0], r[1], 0});
    s.svg().line({p, {p.x + 2, p.y - r[2]}}, 2, hex(0x6c9a45));
    s.svg().rect(p.x - 1, p.y - r[2] - 2, 5, 12, 2.5, hex(0x7b4f2e));
  }
}

void draw_shells(Stage& s) {
  const Pt a = s.at({-0.12, 0.05, 0}), b = s.at({0.14, -0.06, 0}), c = s.at({0.05, 0.18, 0});
  s.svg().path("M" + Svg::num(a.x - 9) + " " + Svg::num(a.y) + "Q" + Svg::num(a.x) + " " + Svg::num(a.y - 16) + " " +
                   Svg::num(a.x + 9) + " " + Svg::num(a.y) + "Z",
               hex(0xf6c8b4));
  s.svg().line({{a.x - 4, a.y - 1}, {a.x, a.y - 9}, {a.x + 4, a.y - 1}}, 1, hex(0xd99a86));
  s.svg().ellipse(b, 7, 4.5, hex(0xfbe9d0));
  s.svg().ellipse({b.x + 2, b.y - 1}, 3, 2, hex(0xe9cfae));
  // A starfish.
  std::vector<Pt> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points a tenth of a turn apart, starting straight up, with radii 10 and 3.5 in turn,
    // give five arms; the 0.6 flattens the star onto the ground.
    const double r = i % 2 ? 3.5 : 10, t = -1.5708 + i * 0.6283;
    star.push_back({c.x + r * std::cos(t), c.y + r * 0.6 * std::sin(t)});
  }
  s.svg().polygon(star, hex(0xf08a4b));
}

void draw_cactus(Stage& s) {
  s.shadow({0, 0, 0}, 24);
  const Rgba green = hex(0x5b9a55);
  s.cylinder({0, 0, 0}, 9, 62, green, shade(green, 0.15));
  s.ball({0, 0, 64}, 9, green);
  const Pt p = s.at({0, 0, 0});
  // Each arm is an upright piece and a level one that reaches in to 6 from the middle, within the
  // trunk's radius of 9, so no gap shows.
  s.svg().rect(p.x - 24, p.y - 44, 8, 22, 4, green);
  s.svg().rect(p.x - 24, p.y - 26, 18, 8, 4, green);
  s.svg().rect(p.x + 15, p.y - 52, 8, 18, 4, shade(green, -0.15));
  s.svg().rect(p.x + 6, p.y - 38, 17, 8, 4, shade(green, -0.15));
  s.svg().ellipse({p.x - 3, p.y - 76}, 3.5, 3, hex(0xf294b6));
}
