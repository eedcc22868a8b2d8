/*
 * Paints furniture, containers and small props as parts stacked by height: a part starts at the z
 * where the one below ends, so a changed height has to be carried up through the parts above.
 * Panels are laid on the front (v) and side (u) faces at exactly the half extent of the box they
 * decorate. Shapes cover one another in the order they are painted.
 */
#include "server/kit/object_drawers.h"
#include "server/kit/palette_colours.h"

namespace {
// Four legs under a top whose corners lie hu and hv from the middle.
void legs(Stage& s, double hu, double hv, double h, Rgba colour) {
  for (double u : {-hu, hu})
    for (double v : {-hv, hv}) s.box({u, v, 0}, 0.022, 0.022, h, colour);
}
}  // namespace

void draw_chair(Stage& s) {
  s.shadow({0, 0, 0}, 22);
  legs(s, 0.11, 0.11, 18, kc::WOOD_DARK);
  s.box({0, 0, 18}, 0.13, 0.13, 4, hex(0xc09262));
  s.box({0, -0.115, 22}, 0.13, 0.02, 24, hex(0xa97c4e));
}

void draw_table(Stage& s) {
  s.shadow({0, 0, 0}, 46);
  legs(s, 0.26, 0.18, 26, kc::WOOD_DARK);
  s.box({0, 0, 26}, 0.3, 0.22, 5, kc::WOOD);
  s.cylinder({-0.08, 0.02, 31}, 5, 7, hex(0xf4efe4), hex(0xfaf7f0));
  s.disc({0.1, -0.04, 31}, 9, hex(0xf4efe4));
  s.ball({0.1, -0.04, 35}, 4, hex(0xe35d4f));
}

void draw_stool(Stage& s) {
  s.shadow({0, 0, 0}, 16);
  legs(s, 0.06, 0.06, 18, kc::WOOD_DARK);
  s.cylinder({0, 0, 18}, 13, 4, kc::WOOD, hex(0xc09262));
}

void draw_bed(Stage& s) {
  s.shadow({0, 0, 0}, 52);
  s.box({0, 0, 0}, 0.36, 0.22, 14, kc::WOOD_DARK);
  s.box({0, 0, 14}, 0.34, 0.2, 7, hex(0xf4efe4));
  // The blanket runs from u -0.22 to 0.34, leaving the head of the mattress free for the pillow,
  // and is 0.005 wider at each side so that it covers the edge.
  s.box({0.06, 0, 21}, 0.28, 0.205, 3, hex(0x5f86c8));
  s.box({-0.26, 0, 21}, 0.06, 0.14, 5, hex(0xfaf7f0));
  s.box({-0.37, 0, 0}, 0.03, 0.22, 34, kc::WOOD);
}

void draw_bookshelf(Stage& s) {
  s.shadow({0, 0, 0}, 40);
  s.box({0, 0, 0}, 0.3, 0.1, 86, kc::WOOD_DARK);
  const Rgba spines[] = {hex(0xc8463f), hex(0x4f7fc0), hex(0xe0b44a), hex(0x5f9a55), hex(0x8a5aa8)};
  for (int shelf = 0; shelf < 4; ++shelf) {
    // Shelves lie at 6, 26, 46 and 66, each opening 16 high, so the top one ends at 82 under the
    // 86 of the case.
    const double z = 6 + shelf * 20.0;
    s.panel(false, 0.1, -0.27, 0.27, z, z + 16, hex(0x4a3220));
    for (int b = 0; b < 7; ++b) {
      const double a = -0.26 + b * 0.075;
      // The colours start two further on with each shelf: shelf 1 opens with spines[2], shelf 3
      // with spines[6 % 5], which is spines[1].
      s.panel(false, 0.1, a, a + 0.062, z, z + 11 + (b * 5 + shelf) % 5, spines[(b + shelf * 2) % 5]);
    }
  }
}

void draw_dresser(Stage& s) {
  const Rgba wood = hex(0x9c6a44);
  s.shadow({0, 0, 0}, 42);
  s.box({0, 0, 0}, 0.28, 0.13, 40, wood);
  for (int d = 0; d < 3; ++d) {
    // Drawers start at 4, 16 and 28; 10 high, they leave gaps of 2 and end at 38 of 40.
    const double z = 4 + d * 12.0;
    s.panel(false, 0.13, -0.25, 0.25, z, z + 10, shade(wood, 0.12));
    s.panel(false, 0.13, -0.03, 0.03, z + 4, z + 6, hex(0xd8a443));
  }
  s.cylinder({0.12, 0, 40}, 5, 10, hex(0x4f7fc0), hex(0x6f9fe0));
  s.ball({0.12, 0, 56}, 7, hex(0xf294b6));
}

void draw_fireplace(Stage& s) {
  const Rgba stone = hex(0xa09c93);
  s.shadow({0, 0, 0}, 50, 0.2);
  s.box({0, 0, 0}, 0.34, 0.16, 50, stone);
  s.panel(false, 0.16, -0.2, 0.2, 4, 32, hex(0x2a2426));
  s.box({0, 0, 50}, 0.38, 0.2, 5, kc::WOOD);
  s.box({0, -0.02, 55}, 0.16, 0.1, 46, stone);
  // The fire behind the opening.
  const Pt f = s.at({0, 0.16, 4});
  // Anchored at the foot of the opening, on the plane of the face, and painted after the dark
  // panel, which would otherwise hide it.
  s.svg().path("M" + Svg::num(f.x - 14) + " " + Svg::num(f.y) + "Q" + Svg::num(f.x - 12) + " " + Svg::num(f.y - 16) +
                   " " + Svg::num(f.x - 2) + " " + Svg::num(f.y - 24) + "Q" + Svg::num(f.x + 14) + " " +
                   Svg::num(f.y - 12) + " " + Svg::num(f.x + 12) + " " + Svg::num(f.y) + "Z",
               kc::FLAME);
  s.svg().ellipse({f.x - 1, f.y - 6}, 6, 7, hex(0xffd45c));
  s.svg().ellipse({f.x, f.y - 12}, 30, 20, kc::GLOW, 0.15);
}

void draw_armchair(Stage& s) {
  const Rgba cloth = hex(0x5a8f86);
  s.shadow({0, 0, 0}, 32);
  s.box({0, 0, 0}, 0.2, 0.18, 18, cloth);
  s.box({0, -0.14, 18}, 0.2, 0.05, 22, shade(cloth, -0.05));
  for (double u : {-0.17, 0.17}) s.box({u, 0.02, 18}, 0.035, 0.16, 9, shade(cloth, 0.05));
  // The cushion's half width of 0.13 just fits between the arms, whose inner edges lie at 0.17 -
  // 0.035 = 0.135.
  s.box({0, 0.03, 18}, 0.13, 0.13, 4, shade(cloth, 0.15));
}

void draw_plant(Stage& s) {
  s.shadow({0, 0, 0}, 20);
  s.cylinder({0, 0, 0}, 12, 18, hex(0xc4663f), hex(0x6b4a2b));
  for (const P3& p : s.ring({0, 0, 30}, 9, 5)) s.ball(p, 10, kc::LEAF);
  s.ball({0, 0, 40}, 11, shade(kc::LEAF, 0.06));
}

void draw_barrel(Stage& s) {
  const Rgba oak = hex(0x9a6a3e);
  s.shadow({0, 0, 0}, 24);
  s.cylinder({0, 0, 0}, 17, 34, oak, hex(0xb7855a));
  for (double z : {6.0, 26.0}) {
    const Pt p = s.at({0, 0, z});
    s.svg().rect(p.x - 17, p.y - 1.5, 34, 3, 0, kc::IRON);
  }
  s.disc({0, 0, 34}, 12, shade(oak, -0.1));
}

void draw_crate(Stage& s) {
  const Rgba wood = hex(0xc49a5c);
  s.shadow({0, 0, 0}, 34);
  s.box({0, 0, 0}, 0.2, 0.2, 32, wood);
  // One set of numbers serves both faces only because the crate is square; unequal half extents
  // would need a set for each.
  for (bool u_face : {false, true}) {
    s.panel(u_face, 0.2, -0.2, 0.2, 0, 4, shade(wood, -0.25));
    s.panel(u_face, 0.2, -0.2, 0.2, 28, 32, shade(wood, -0.25));
    s.panel(u_face, 0.2, -0.2, -0.15, 0, 32, shade(wood, -0.25));
    s.panel(u_face, 0.2, 0.15, 0.2, 0, 32, shade(wood, -0.25));
    s.panel(u_face, 0.2, -0.02, 0.02, 4, 28, shade(wood, -0.18));
  }
}

void draw_sacks(Stage& s) {
  const Rgba linen = hex(0xd8c49a);
  s.shadow({0, 0, 0}, 34);
  for (const P3& p : {P3{-0.12, 0.04, 13}, P3{0.12, -0.04, 13}, P3{0.02, 0.14, 11}}) {
    s.ball(p, 15, linen);
    // The tie sits 13 above the centre of a ball of radius 15, so it overlaps the sack rather than
    // floating.
    const Pt top = s.at({p.u, p.v, p.z + 13});
    s.svg().rect(top.x - 4, top.y - 4, 8, 5, 2, shade(linen, -0.25));
  }
}

void draw_bench(Stage& s) {
  s.shadow({0, 0, 0}, 44);
  for (double u : {-0.3, 0.3}) s.box({u, 0, 0}, 0.03, 0.09, 14, kc::IRON);
  s.box({0, 0, 14}, 0.36, 0.1, 4, kc::WOOD);
  s.box({0, -0.1, 18}, 0.36, 0.02, 16, shade(kc::WOOD, -0.05));
}

void draw_chest(Stage& s) {
  const Rgba wood = hex(0x8f5b35), gold = hex(0xe2b64a);
  s.shadow({0, 0, 0}, 34);
  s.box({0, 0, 0}, 0.2, 0.14, 20, wood);
  s.box({0, 0, 20}, 0.21, 0.15, 10, shade(wood, 0.08));
  for (double a : {-0.14, 0.14}) s.panel(false, 0.14, a - 0.02, a + 0.02, 0, 20, gold);
  // The lock lies on the lid's face at 0.15, not the body's at 0.14, and spans 12 to 24 to cross
  // the joint at 20.
  s.panel(false, 0.15, -0.03, 0.03, 12, 24, gold);
}
