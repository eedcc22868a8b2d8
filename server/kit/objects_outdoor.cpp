/*
 * Draws the outdoor props of a cell, one function per prop, each adding shapes to the Stage it is
 * handed. Solid parts go through the stage, which projects and shades them for the current view.
 * Details that should face the viewer are laid out in picture pixels around a point from s.at(),
 * and so look alike in both views. Nothing sorts by depth: later shapes cover earlier ones, so
 * glows and shadows come first and the order of calls is part of the picture.
 */
#include "server/kit/object_drawers.h"
#include "server/kit/palette_colours.h"

#include <cmath>

namespace {
// A flame: an outer tongue and a brighter core, standing at p.
void flame(Svg& svg, Pt p, double h) {
  // w is half the width and t the height. Both curves bend around control points at 0.6 of t,
  // which keeps the foot wide and the tip sharp. With h = 32 the outer tongue is 13.4 px to each
  // side and 32 tall, the core 7.7 and 19.8.
  auto tongue = [&](double w, double t, Rgba c) {
    svg.path("M" + Svg::num(p.x - w) + " " + Svg::num(p.y) + "Q" + Svg::num(p.x - w) + " " + Svg::num(p.y - t * 0.6) +
                 " " + Svg::num(p.x) + " " + Svg::num(p.y - t) + "Q" + Svg::num(p.x + w) + " " +
                 Svg::num(p.y - t * 0.6) + " " + Svg::num(p.x + w) + " " + Svg::num(p.y) + "Z",
             c);
  };
  // The outer tongue has to come first, or it would hide the core.
  tongue(h * 0.42, h, kc::FLAME);
  tongue(h * 0.24, h * 0.62, hex(0xffd45c));
}
}  // namespace

void draw_haybale(Stage& s) {
  const Rgba hay = hex(0xe0bd5a);
  s.shadow({0, 0, 0}, 38);
  s.box({0, 0, 0}, 0.26, 0.2, 26, hay);
  // The panels lie exactly on the box's faces, at v = 0.2 and u = 0.26, so a change to the box's
  // half extents must be repeated here. In the top view the stage drops the two on the u face.
  s.panel(false, 0.2, -0.26, 0.26, 8, 10, shade(hay, -0.2));
  s.panel(false, 0.2, -0.26, 0.26, 17, 19, shade(hay, -0.2));
  s.panel(true, 0.26, -0.2, 0.2, 8, 10, shade(hay, -0.3));
  s.panel(true, 0.26, -0.2, 0.2, 17, 19, shade(hay, -0.3));
}

void draw_wheat(Stage& s) {
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) {
      // Odd rows shift by 0.06 so the stalks don't line up. The largest u is -0.32 + 0.64 + 0.06 =
      // 0.38, still inside the footprint's 0.5. Rows run from low v to high, which is back to
      // front in both views.
      const double u = -0.32 + 0.16 * i + (row % 2) * 0.06, v = -0.25 + 0.25 * row;
      const Pt p = s.at({u, v, 0});
      s.svg().line({p, {p.x, p.y - 24}}, 1.6, hex(0xa58a3c));
      s.svg().ellipse({p.x, p.y - 27}, 2.6, 6, hex(0xe7c35a));
    }
}

void draw_pumpkins(Stage& s) {
  // Each entry is u, v and a scale. In the isometric view u + v gives the depth, here -0.10, 0.08
  // and 0.24, so the nearest pumpkin is painted last.
  const double ps[3][3] = {{-0.14, 0.04, 1.0}, {0.14, -0.06, 0.8}, {0.06, 0.18, 0.65}};
  for (const auto& p : ps) {
    const double k = p[2];
    s.shadow({p[0], p[1], 0}, 18 * k);
    const Pt c = s.at({p[0], p[1], 9 * k});
    s.svg().ellipse(c, 15 * k, 10 * k, hex(0xd9772b));
    s.svg().ellipse({c.x - 4 * k, c.y}, 6 * k, 9.5 * k, hex(0xf08f3a));
    // The stalk ends 8k above the centre while the body reaches 10k, so the two overlap and no gap
    // shows at any scale.
    s.svg().rect(c.x - 1.5, c.y - 14 * k, 3, 6 * k, 1, hex(0x5d7a33));
  }
}

void draw_scarecrow(Stage& s) {
  s.shadow({0, 0, 0}, 26);
  // One projected point anchors the whole figure; everything after it is a pixel offset from
  // there, with negative y going up.
  const Pt base = s.at({0, 0, 0});
  s.svg().rect(base.x - 2.5, base.y - 76, 5, 76, 1, kc::WOOD_DARK);
  s.svg().rect(base.x - 30, base.y - 62, 60, 5, 1, kc::WOOD_DARK);
  s.svg().polygon({{base.x - 16, base.y - 64}, {base.x + 16, base.y - 64}, {base.x + 12, base.y - 34}, {base.x - 12, base.y - 34}}, hex(0x5f7fb0));
  s.svg().rect(base.x - 3, base.y - 60, 6, 24, 0, hex(0xd8445c));
  // The head spans 64 to 84 px above the ground and covers the post's end at 76. The hat follows
  // so that its brim lies over the head.
  s.svg().ellipse({base.x, base.y - 74}, 10, 10, hex(0xe8d3a0));
  s.svg().polygon({{base.x - 16, base.y - 80}, {base.x + 16, base.y - 80}, {base.x + 6, base.y - 86}, {base.x, base.y - 98}, {base.x - 6, base.y - 86}}, hex(0x8a6a3a));
  // Multiplying dx rather than adding to it mirrors the straw: the outer corner falls at -33.6 on
  // one side and 33.6 on the other.
  for (double dx : {-30.0, 30.0}) s.svg().polygon({{base.x + dx, base.y - 62}, {base.x + dx * 1.12, base.y - 55}, {base.x + dx * 0.9, base.y - 56}}, hex(0xe0bd5a));
}

void draw_pillar(Stage& s) {
  const Rgba stone = hex(0x8e92a0);
  s.shadow({0, 0, 0}, 32, 0.22);
  s.box({0, 0, 0}, 0.18, 0.18, 10, shade(stone, -0.05));
  // The shaft fills heights 10 to 80, between the two slabs. Its 16 px half width stays inside the
  // slabs' 23 px, which is 0.36 * 64 in one view and 0.18 * 128 in the other.
  s.cylinder({0, 0, 10}, 16, 70, stone, shade(stone, 0.1));
  s.box({0, 0, 80}, 0.18, 0.18, 10, shade(stone, 0.05));
}

void draw_brazier(Stage& s) {
  s.svg().ellipse(s.at({0, 0, 0}), 40, 20, kc::GLOW, 0.2);
  s.shadow({0, 0, 0}, 24, 0.2);
  for (double u : {-0.1, 0.1}) s.box({u, 0, 0}, 0.015, 0.015, 26, kc::IRON);
  s.box({0, 0.08, 0}, 0.015, 0.015, 26, kc::IRON);
  // The bowl starts at 24, below the legs' tops at 26, and hides their ends. Its rim is at 24 + 10
  // = 34, the height the embers and the flame must share.
  s.cylinder({0, 0, 24}, 20, 10, kc::IRON, hex(0x2a2c33));
  s.disc({0, 0, 34}, 15, hex(0xa33a1f));
  flame(s.svg(), s.at({0, 0, 34}), 32);
}

void draw_crystals(Stage& s) {
  s.svg().ellipse(s.at({0, 0, 0}), 44, 22, hex(0xb9a3f0), 0.22);
  s.shadow({0, 0, 0}, 30, 0.2);
  // Each entry is u, v, height and half width, the last two in pixels.
  const double cs[4][4] = {{-0.12, 0.02, 40, 9}, {0.12, -0.04, 52, 10}, {0.02, 0.12, 30, 8}, {0.02, -0.1, 60, 11}};
  const Rgba glass = hex(0x8f7ef0);
  for (const auto& c : cs) {
    const Pt p = s.at({c[0], c[1], 0});
    // The two halves meet along the vertical line through p, the lighter one on the left where the
    // light comes from. Shoulders sit at three quarters of the height, so a 40 px crystal has them
    // at 30.
    s.svg().polygon({{p.x - c[3], p.y}, {p.x - c[3], p.y - c[2] * 0.75}, {p.x, p.y - c[2]}, {p.x, p.y + 3}}, shade(glass, 0.25));
    s.svg().polygon({{p.x, p.y + 3}, {p.x, p.y - c[2]}, {p.x + c[3], p.y - c[2] * 0.75}, {p.x + c[3], p.y}}, glass);
  }
}

void draw_brickblock(Stage& s) {
  const Rgba brick = hex(0xc4663f);
  s.shadow({0, 0, 0}, 50, 0.2);
  s.box({0, 0, 0}, 0.32, 0.32, 44, brick);
  for (double z : {11.0, 22.0, 33.0}) {
    // Panels keep the colour they are given, so the darker tone that solid would work out for the
    // u side is passed in by hand.
    s.panel(false, 0.32, -0.32, 0.32, z, z + 1.5, shade(brick, -0.3));
    s.panel(true, 0.32, -0.32, 0.32, z, z + 1.5, shade(brick, -0.4));
  }
  for (int row = 0; row < 4; ++row)
    for (double a : {-0.16, 0.16}) {
      // Even courses have their upright joints at -0.16 and 0.16, odd ones at 0 and 0.32, which
      // gives the brick bond. Four courses of 11 fill the block's height of 44.
      const double off = row % 2 ? 0.16 : 0, z = row * 11.0;
      s.panel(false, 0.32, a + off - 0.008, a + off + 0.008, z, z + 11, shade(brick, -0.3));
      s.panel(true, 0.32, a + off - 0.008, a + off + 0.008, z, z + 11, shade(brick, -0.4));
    }
  s.flat({{-0.12, -0.12, 44}, {0.12, -0.12, 44}, {0.12, 0.12, 44}, {-0.12, 0.12, 44}}, hex(0xf2c14e));
}

void draw_steppingstones(Stage& s) {
  const double st[3][3] = {{-0.22, 0.12, 17}, {0.02, -0.06, 15}, {0.24, 0.18, 13}};
  for (const auto& p : st) {
    // The dark disc is 2 px wider than the stone, so a thin rim of shade remains once the cylinder
    // covers its middle.
    s.disc({p[0], p[1], 0}, p[2] + 2, hex(0x000000), 0.15);
    s.cylinder({p[0], p[1], 0}, p[2], 4, hex(0x9a9ca3), hex(0xb7b9bf));
  }
}

void draw_lamp(Stage& s) {
  s.shadow({0, 0, 0}, 18, 0.2);
  s.svg().ellipse(s.at({0, 0, 0}), 34, 17, kc::GLOW, 0.18);
  s.cylinder({0, 0, 0}, 7, 6, kc::IRON, hex(0x5c616d));
  s.cylinder({0, 0, 6}, 3, 80, kc::IRON, kc::IRON);
  // The head starts 2 px below the pole's end at 86 to hide the joint. The glass panels stay
  // inside its 84 to 100 span and leave an iron frame around them.
  s.box({0, 0, 84}, 0.07, 0.07, 16, kc::IRON);
  s.panel(false, 0.07, -0.05, 0.05, 86, 98, kc::GLOW);
  s.panel(true, 0.07, -0.05, 0.05, 86, 98, shade(kc::GLOW, -0.15));
  // The tip is at 109. At the cell's centre the isometric picture has room for only 116 px above
  // the ground, so a much taller lamp would be cut off.
  s.pyramid({0, 0, 100}, 0.1, 0.1, 9, kc::IRON);
}

void draw_lantern(Stage& s) {
  s.svg().ellipse(s.at({0, 0, 0}), 26, 13, kc::GLOW, 0.2);
  s.box({0, 0, 0}, 0.07, 0.07, 4, kc::IRON);
  s.box({0, 0, 4}, 0.055, 0.055, 16, kc::GLOW);
  s.pyramid({0, 0, 20}, 0.08, 0.08, 7, kc::IRON);
  // 27 is the roof's tip, 4 + 16 + 7; the handle has to move if any of those heights change.
  const Pt top = s.at({0, 0, 27});
  s.svg().line({{top.x - 4, top.y}, {top.x, top.y - 5}, {top.x + 4, top.y}}, 1.5, kc::IRON);
}

void draw_torch(Stage& s) {
  s.svg().ellipse(s.at({0, 0, 0}), 30, 15, kc::GLOW, 0.18);
  s.shadow({0, 0, 0}, 14, 0.2);
  s.cylinder({0, 0, 0}, 3, 56, kc::WOOD_DARK, kc::WOOD);
  // The cup covers heights 54 to 60: it overlaps the pole's end at 56, and its rim is where the
  // flame stands.
  s.cylinder({0, 0, 54}, 6, 6, kc::IRON, hex(0x2a2c33));
  flame(s.svg(), s.at({0, 0, 60}), 24);
}

void draw_signpost(Stage& s) {
  s.shadow({0, 0, 0}, 16);
  s.box({0, 0, 0}, 0.025, 0.025, 64, kc::WOOD_DARK);
  const Pt p = s.at({0, 0, 52});
  // Both boards begin 2 px past the post's centre line, on the side away from their point, so they
  // cross the post. The second mirrors the first 18 px lower, which leaves 4 px between them.
  s.svg().polygon({{p.x - 2, p.y - 6}, {p.x + 26, p.y - 6}, {p.x + 32, p.y + 1}, {p.x + 26, p.y + 8}, {p.x - 2, p.y + 8}}, kc::WOOD);
  s.svg().polygon({{p.x + 2, p.y + 12}, {p.x - 26, p.y + 12}, {p.x - 32, p.y + 19}, {p.x - 26, p.y + 26}, {p.x + 2, p.y + 26}}, shade(kc::WOOD, -0.1));
  s.svg().line({{p.x + 4, p.y + 1}, {p.x + 22, p.y + 1}}, 1.6, kc::WOOD_DARK);
  s.svg().line({{p.x - 4, p.y + 19}, {p.x - 22, p.y + 19}}, 1.6, kc::WOOD_DARK);
}

void draw_noticeboard(Stage& s) {
  s.shadow({0, 0, 0}, 36);
  for (double u : {-0.28, 0.28}) s.box({u, 0, 0}, 0.025, 0.025, 58, kc::WOOD_DARK);
  s.box({0, 0, 26}, 0.3, 0.02, 28, kc::WOOD);
  const Rgba papers[] = {hex(0xfaf3e3), hex(0xf6e7a6), hex(0xe8f0fa)};
  for (int i = 0; i < 3; ++i) {
    const double a = -0.2 + 0.16 * i;
    // The papers sit at v = 0.021, just in front of the board's face at 0.02. They start at -0.2,
    // -0.04 and 0.12 and are 0.11 wide, so gaps of 0.05 remain, and the middle one hangs higher.
    s.panel(false, 0.021, a, a + 0.11, 32 + (i % 2) * 5.0, 48 + (i % 2) * 3.0, papers[i]);
  }
  s.gable({0, 0, 56}, 0.34, 0.06, 6, true, hex(0x9c4b3a), kc::WOOD_DARK);
}

void draw_umbrella(Stage& s) {
  s.shadow({0, 0, 0}, 48, 0.14);
  s.cylinder({0, 0, 0}, 2, 72, hex(0xe9e2d2), hex(0xe9e2d2));
  const Pt c = s.at({0, 0, 66});
  const double r = 54;
  for (int i = 0; i < 6; ++i) {
    // The angle sweeps half a turn, so the rim runs from 54 px left to 54 px right and sags about
    // 15 px in the middle. Each wedge ends at the angle where the next begins, and all six share
    // the peak.
    const double a0 = 3.14159 * i / 6, a1 = 3.14159 * (i + 1) / 6;
    s.svg().polygon({{c.x, c.y - 22}, {c.x - r * std::cos(a0), c.y + r * 0.28 * std::sin(a0)},
                     {c.x - r * std::cos(a1), c.y + r * 0.28 * std::sin(a1)}},
                    i % 2 ? hex(0xfaf3e3) : hex(0xe8584f));
  }
}

void draw_snowman(Stage& s) {
  s.shadow({0, 0, 0}, 28, 0.14);
  // The balls are painted from the ground up and overlap, so each upper one hides the top of the
  // one below.
  s.ball({0, 0, 18}, 22, kc::SNOW);
  s.ball({0, 0, 48}, 16, kc::SNOW);
  s.ball({0, 0, 70}, 12, kc::SNOW);
  const Pt h = s.at({0, 0, 70});
  s.svg().rect(h.x - 16, h.y + 9, 30, 6, 3, hex(0xd8445c));
  s.svg().rect(h.x - 12, h.y - 12, 22, 4, 1, kc::INK);
  s.svg().rect(h.x - 8, h.y - 26, 14, 15, 1, kc::INK);
  s.svg().ellipse({h.x - 6, h.y - 2}, 1.8, 1.8, kc::INK);
  s.svg().ellipse({h.x + 3, h.y - 2}, 1.8, 1.8, kc::INK);
  s.svg().polygon({{h.x - 2, h.y + 2}, {h.x - 2, h.y + 6}, {h.x + 12, h.y + 5}}, hex(0xf08a2b));
  for (double z : {40.0, 48.0}) s.svg().ellipse(s.at({0.0, 0.0, z}), 1.8, 1.8, kc::INK);
}

void draw_campfire(Stage& s) {
  s.svg().ellipse(s.at({0, 0, 0}), 40, 20, kc::GLOW, 0.2);
  // The ring's radius is 0.243 cells in the isometric view and 0.172 in the top view, both beyond
  // the logs' half length of 0.16.
  for (const P3& p : s.ring({0, 0, 0}, 22, 8)) s.ball({p.u, p.v, 4}, 6, hex(0x8f9299));
  s.box({0, 0, 0}, 0.16, 0.035, 7, kc::BARK);
  s.box({0, 0, 3}, 0.035, 0.16, 7, shade(kc::BARK, 0.1));
  flame(s.svg(), s.at({0, 0, 8}), 34);
}

void draw_cart(Stage& s) {
  s.shadow({0, 0, 0}, 50);
  s.box({0, 0, 12}, 0.32, 0.2, 20, kc::WOOD);
  s.panel(false, 0.2, -0.32, 0.32, 21, 23, kc::WOOD_DARK);
  s.panel(true, 0.32, -0.2, 0.2, 21, 23, kc::WOOD_DARK);
  const Pt hay = s.at({0, 0, 32});
  s.svg().ellipse(hay, 30, 10, hex(0xe0bd5a));
  for (double u : {-0.16, 0.16}) {
    // The wheels stand just in front of the side at v = 0.2. Centre height and vertical radius are
    // both 12, so they touch the ground.
    const Pt w = s.at({u, 0.22, 12});
    s.svg().ellipse(w, 11, 12, kc::WOOD_DARK);
    s.svg().ellipse(w, 4, 4, kc::IRON);
  }
  s.svg().line({s.at({0.32, 0, 16}), s.at({0.46, 0, 12})}, 3, kc::WOOD_DARK);
}

void draw_towel(Stage& s) {
  const Rgba stripes[] = {hex(0x4fb0c6), hex(0xfaf3e3), hex(0xf2c14e), hex(0xfaf3e3), hex(0x4fb0c6)};
  for (int i = 0; i < 5; ++i) {
    // Five stripes of 0.12 run from -0.3 to 0.3, each starting where the last one ends.
    const double v0 = -0.3 + i * 0.12;
    s.flat({{-0.22, v0, 0}, {0.22, v0, 0}, {0.22, v0 + 0.12, 0}, {-0.22, v0 + 0.12, 0}}, stripes[i]);
  }
}

void draw_sandcastle(Stage& s) {
  const Rgba sand = hex(0xe2c27a);
  s.shadow({0, 0, 0}, 36, 0.14);
  s.box({0, 0, 0}, 0.22, 0.22, 16, sand);
  // Listed back to front for both views, so nearer towers cover farther ones.
  const double corners[4][2] = {{-0.16, -0.16}, {0.16, -0.16}, {-0.16, 0.16}, {0.16, 0.16}};
  for (const auto& c : corners) s.cylinder({c[0], c[1], 0}, 9, 26, sand, shade(sand, 0.15));
  s.cylinder({0, 0, 16}, 11, 18, sand, shade(sand, 0.15));
  // The flagpole starts on top of the keep, at 16 + 18 = 34.
  const Pt f = s.at({0, 0, 34});
  s.svg().line({f, {f.x, f.y - 16}}, 1.4, kc::INK);
  s.svg().polygon({{f.x, f.y - 16}, {f.x + 11, f.y - 13}, {f.x, f.y - 10}}, hex(0xe8584f));
}
