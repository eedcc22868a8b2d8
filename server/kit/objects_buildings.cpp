/*
 * Paints the buildings, walls and street fixtures of the kit out of boxes, panels, cones and
 * roofs. Points are (u, v, z): u and v are parts of a cell counted from its middle, so 0.5 is the
 * cell's edge, while z and the radii of round shapes are in picture units. Later shapes cover
 * earlier ones, so the order of calls in a drawer decides what hides what. Details with no helper
 * of their own are placed by hand from s.at(), in picture units with y growing downwards.
 */
#include "server/kit/object_drawers.h"
#include "server/kit/palette_colours.h"

namespace {
// A lit window centred at a along a face, its sill at z.
void window(Stage& s, bool u_face, double at, double a, double z, double w, double h) {
  // The frame goes down first, 0.015 wider at each side and 2 taller at each end, so the glowing
  // pane leaves it showing; the bar comes last.
  s.panel(u_face, at, a - w / 2 - 0.015, a + w / 2 + 0.015, z - 2, z + h + 2, kc::WOOD_DARK);
  s.panel(u_face, at, a - w / 2, a + w / 2, z, z + h, kc::GLOW);
  s.panel(u_face, at, a - 0.006, a + 0.006, z, z + h, kc::WOOD_DARK);
}

void door(Stage& s, double at, double a, double w, double h, Rgba colour) {
  s.panel(false, at, a - w / 2, a + w / 2, 0, h, colour);
  // The darker inner panel leaves a rim of the full colour, which needs w above 0.04 and h above
  // 5.
  s.panel(false, at, a - w / 2 + 0.02, a + w / 2 - 0.02, 2, h - 3, shade(colour, -0.15));
}

// Walls, a door and windows in front, windows on the side, a gable roof along u.
struct HouseLook {
  // Half extents of the walls in cell parts, then wall height and roof rise in picture units.
  double hu, hv, wall, rise;
  Rgba walls, roof;
};

void house_body(Stage& s, const HouseLook& k) {
  s.shadow({0, 0, 0}, 62, 0.2);
  s.box({0, 0, 0}, k.hu, k.hv, k.wall, k.walls);
  // Openings scale with the walls: for draw_house, 42 high, the door is 42 * 0.68 = 28.56 tall and
  // the window sills lie at 14.28.
  door(s, k.hv, -k.hu * 0.3, 0.16, k.wall * 0.68, kc::WOOD);
  window(s, false, k.hv, k.hu * 0.45, k.wall * 0.34, 0.13, k.wall * 0.32);
  window(s, true, k.hu, 0, k.wall * 0.34, 0.15, k.wall * 0.32);
  s.gable({0, 0, k.wall}, k.hu + 0.04, k.hv + 0.06, k.rise, true, k.roof, shade(k.walls, -0.05));
}
}  // namespace

void draw_house(Stage& s) {
  house_body(s, {0.42, 0.38, 42, 34, kc::PLASTER, hex(0xb0503a)});
  // The roof spans 42 to 76, so a stack from 60 to 86 rises out of it and clears the ridge by 10.
  s.box({0.22, -0.2, 60}, 0.05, 0.05, 26, hex(0x8f5b45));
}

void draw_cottage(Stage& s) {
  house_body(s, {0.34, 0.3, 32, 34, hex(0xf2e6cf), hex(0xd8b35a)});
}

void draw_hut(Stage& s) {
  s.shadow({0, 0, 0}, 46, 0.2);
  s.cylinder({0, 0, 0}, 38, 32, hex(0xc9a878), hex(0xc9a878));
  const Pt d = s.at({0, 0, 0});
  // The round wall has no flat face for a panel, so the door is a picture rectangle whose foot
  // lies 19, half the wall's radius, below the floor's centre.
  s.svg().rect(d.x - 9, d.y + 19 - 26, 18, 26, 8, hex(0x5c3b22));
  s.cone({0, 0, 28}, 50, 48, hex(0xd2ae5a));
  s.cone({0, 0, 64}, 14, 14, hex(0xb8933f));
}

void draw_cabin(Stage& s) {
  const Rgba logs = hex(0x9a6a3e);
  s.shadow({0, 0, 0}, 60, 0.2);
  s.box({0, 0, 0}, 0.4, 0.34, 38, logs);
  for (int z = 6; z < 38; z += 7) {
    s.panel(false, 0.34, -0.4, 0.4, z, z + 1.6, shade(logs, -0.3));
    s.panel(true, 0.4, -0.34, 0.34, z, z + 1.6, shade(logs, -0.35));
  }
  door(s, 0.34, 0.14, 0.15, 27, hex(0x6e4528));
  window(s, false, 0.34, -0.18, 14, 0.12, 11);
  window(s, true, 0.4, 0, 14, 0.14, 11);
  // This roof peaks at 38 + 32 = 70. The snow starts at 57 and rises 13 to the same ridge, and its
  // half width of 0.17 is about 0.42 * 13 / 32, so both share one slope; change one and the other
  // must follow.
  s.gable({0, 0, 38}, 0.45, 0.42, 32, true, hex(0x5d4a44), shade(logs, 0.05));
  // Snow resting along the ridge.
  s.gable({0, 0, 57}, 0.45, 0.17, 13, true, kc::SNOW, kc::SNOW);
  s.box({-0.22, -0.14, 60}, 0.05, 0.05, 20, hex(0x8d8f96));
}

void draw_inn(Stage& s) {
  const Rgba walls = hex(0xe9d8b4), beams = hex(0x6b4730);
  s.shadow({0, 0, 0}, 64, 0.22);
  s.box({0, 0, 0}, 0.46, 0.42, 60, walls);
  s.panel(false, 0.42, -0.46, 0.46, 29, 32, beams);
  s.panel(true, 0.46, -0.42, 0.42, 29, 32, shade(beams, -0.2));
  door(s, 0.42, 0, 0.16, 25, kc::WOOD);
  for (double a : {-0.29, 0.29}) window(s, false, 0.42, a, 10, 0.13, 12);
  for (double a : {-0.27, 0.0, 0.27}) window(s, false, 0.42, a, 38, 0.11, 13);
  for (double a : {-0.2, 0.2}) window(s, true, 0.46, a, 38, 0.12, 13);
  s.gable({0, 0, 60}, 0.5, 0.47, 32, true, hex(0x4f6f8f), shade(walls, -0.05));
  // The hanging sign.
  const Pt p = s.at({0.14, 0.47, 30});
  s.svg().rect(p.x - 8, p.y - 2, 18, 12, 2, hex(0xd8a443));
}

void draw_tower(Stage& s) {
  const Rgba stone = hex(0xa7a39a);
  s.shadow({0, 0, 0}, 40, 0.22);
  s.cylinder({0, 0, 0}, 30, 68, stone, shade(stone, 0.1));
  for (int z = 14; z < 68; z += 14) {
    const Pt p = s.at({0, 0, double(z)});
    s.svg().rect(p.x - 30, p.y, 60, 1.5, 0, shade(stone, -0.22));
  }
  const Pt w = s.at({0, 0, 44});
  s.svg().rect(w.x - 11, w.y - 4, 8, 13, 4, kc::GLOW);
  const Pt d = s.at({0, 0, 0});
  s.svg().rect(d.x - 9, d.y + 14 - 26, 16, 26, 8, hex(0x5c3b22));
  s.cone({0, 0, 68}, 38, 36, hex(0x4f6fa8));
  const Pt tip = s.at({0, 0, 104});
  s.svg().line({tip, {tip.x, tip.y - 9}}, 1.6, kc::INK);
  s.svg().polygon({{tip.x, tip.y - 9}, {tip.x + 11, tip.y - 6}, {tip.x, tip.y - 3}}, hex(0xe8a33c));
}

void draw_stall(Stage& s) {
  s.shadow({0, 0, 0}, 52, 0.18);
  for (double u : {-0.34, 0.34})
    for (double v : {-0.22, 0.22}) s.box({u, v, 0}, 0.02, 0.02, 48, kc::WOOD_DARK);
  s.box({0, 0.08, 0}, 0.34, 0.14, 20, kc::WOOD);
  const Rgba goods[] = {hex(0xe35d4f), hex(0xf2c14e), hex(0x7cc35a), hex(0xf08a4b)};
  for (int i = 0; i < 4; ++i) s.ball({-0.24 + 0.16 * i, 0.1, 24}, 7, goods[i]);
  // A striped awning: stripes along v, red and cream in turn.
  for (int i = 0; i < 6; ++i) {
    const double u0 = -0.4 + i * (0.8 / 6), u1 = u0 + 0.8 / 6;
    s.flat({{u0, 0.3, 46}, {u1, 0.3, 46}, {u1, -0.26, 62}, {u0, -0.26, 62}}, i % 2 ? kc::SNOW : kc::CLOTH_RED);
  }
  for (int i = 0; i < 6; ++i) {
    // The hanging edge reuses the awning's stripe bounds and parity, in darker tones, so the
    // colours run on from the cloth above.
    const double u0 = -0.4 + i * (0.8 / 6), u1 = u0 + 0.8 / 6;
    s.flat({{u0, 0.3, 46}, {u1, 0.3, 46}, {u1, 0.3, 40}, {u0, 0.3, 40}}, i % 2 ? hex(0xdcd6c8) : hex(0xa53a34));
  }
}

void draw_tent(Stage& s) {
  const Rgba cloth = hex(0x5f9fb0);
  s.shadow({0, 0, 0}, 54, 0.18);
  s.gable({0, 0, 0}, 0.4, 0.38, 54, false, cloth, shade(cloth, 0.12));
  s.flat({{-0.1, 0.38, 0}, {0.1, 0.38, 0}, {0, 0.38, 38}}, hex(0x2c3848));
}

void draw_well(Stage& s) {
  const Rgba stone = hex(0xb0aca2);
  s.shadow({0, 0, 0}, 40, 0.2);
  for (double u : {-0.24, 0.24}) s.box({u, 0, 0}, 0.025, 0.025, 58, kc::WOOD_DARK);
  s.cylinder({0, 0, 0}, 30, 22, stone, shade(stone, 0.15));
  s.disc({0, 0, 22}, 22, hex(0x2f5d86));
  s.disc({-0.04, -0.02, 22}, 9, hex(0x4a86b8));
  s.gable({0, 0, 56}, 0.3, 0.2, 16, true, hex(0x9c4b3a), kc::WOOD_DARK);
  const Pt rope = s.at({0, 0, 56});
  s.svg().line({rope, {rope.x, rope.y + 16}}, 1.2, kc::INK);
  s.svg().rect(rope.x - 5, rope.y + 16, 10, 9, 2, kc::WOOD);
}

void draw_fountain(Stage& s) {
  const Rgba stone = hex(0xc2bdb2);
  s.shadow({0, 0, 0}, 56, 0.18);
  s.cylinder({0, 0, 0}, 50, 14, stone, shade(stone, 0.15));
  s.disc({0, 0, 14}, 42, kc::WATER);
  s.disc({-0.06, -0.03, 14}, 20, hex(0x7cc0ee));
  s.cylinder({0, 0, 14}, 7, 26, stone, shade(stone, 0.15));
  s.cylinder({0, 0, 40}, 18, 6, stone, shade(stone, 0.15));
  s.disc({0, 0, 46}, 13, kc::WATER);
  const Pt top = s.at({0, 0, 46});
  s.svg().ellipse({top.x, top.y - 10}, 4, 10, hex(0xd8efff), 0.9);
  // Mirrored jets: each lands 16 * 1.5 = 24 out, and its inner edge returns from 21.6, so the
  // water is 2.4 wide at the foot.
  for (double dx : {-16.0, 16.0})
    s.svg().path("M" + Svg::num(top.x) + " " + Svg::num(top.y - 14) + "Q" + Svg::num(top.x + dx) + " " +
                     Svg::num(top.y - 18) + " " + Svg::num(top.x + dx * 1.5) + " " + Svg::num(top.y + 20) + "L" +
                     Svg::num(top.x + dx * 1.35) + " " + Svg::num(top.y + 20) + "Q" + Svg::num(top.x + dx * 0.9) +
                     " " + Svg::num(top.y - 10) + " " + Svg::num(top.x) + " " + Svg::num(top.y - 10) + "Z",
                 hex(0xd8efff), 0.75);
}

// A whole cell of wall, so walls join along rows, along columns and round corners in either view.
void draw_wall(Stage& s) {
  const Rgba stone = hex(0xa09c93), joint = shade(stone, -0.22);
  s.box({0, 0, 0}, 0.5, 0.5, 36, stone);
  // Three courses of 12 fill the 36 of wall, each closing with a joint 1.5 high.
  for (int row = 0; row < 3; ++row) {
    const double z = 12.0 * row;
    s.panel(false, 0.5, -0.5, 0.5, z + 10.5, z + 12, joint);
    s.panel(true, 0.5, -0.5, 0.5, z + 10.5, z + 12, shade(joint, -0.1));
    for (int k = 0; k < 4; ++k) {
      // Odd courses shift by half a block: joints start at -0.45, -0.2, 0.05 and 0.3, then at
      // -0.325, -0.075, 0.175 and 0.425.
      const double a = -0.5 + 0.25 * k + (row % 2 ? 0.125 : 0) + 0.05;
      s.panel(false, 0.5, a, a + 0.012, z, z + 10.5, joint);
      s.panel(true, 0.5, a, a + 0.012, z, z + 10.5, shade(joint, -0.1));
    }
  }
  s.box({0, 0, 36}, 0.5, 0.5, 4, shade(stone, 0.08));
}

void draw_fence(Stage& s) {
  for (double u : {-0.42, 0.0, 0.42}) s.box({u, 0, 0}, 0.03, 0.03, 30, kc::WOOD_DARK);
  // Rails reach the cell's edges, past the posts at 0.42, so fences in a row along u join.
  for (double z : {10.0, 21.0}) s.box({0, 0, z}, 0.5, 0.018, 5, kc::WOOD);
}
