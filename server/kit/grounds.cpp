#include "server/kit/grounds.h"

#include "server/sprite_kinds.h"

#include <cmath>

namespace {
using UV = std::pair<double, double>;

// Scatters n marks over the face, keeping margin from its edges and clear of the middle within
// hole, so marks never meet a neighbour's and the centre shows the ground's own colour.
template <class Mark>
void scatter(uint64_t seed, int n, double margin, double hole, Mark mark) {
  Dice dice(seed);
  for (int placed = 0, tries = 0; placed < n && tries < n * 20; ++tries) {
    const double u = dice.range(-0.5 + margin, 0.5 - margin), v = dice.range(-0.5 + margin, 0.5 - margin);
    if (std::hypot(u, v) < hole) continue;
    mark(u, v, dice);
    ++placed;
  }
}

// The side faces of every ground: the top colour in shadow, the right side deeper.
void face_of(Surface& s, Rgba top) { s.face(top, shade(top, -0.32), shade(top, -0.46)); }

void grass(Surface& s) {
  // The top stays the sample's grass colour, so levels made with either art look alike.
  s.face(hex(0x75ad58), hex(0x4f7e3d), hex(0x3e6931));
  scatter(11, 9, 0.12, 0.16, [&](double u, double v, Dice& d) {
    s.tuft(u, v, d.range(4, 7), d.pick(0, 2) ? hex(0x5f9646) : hex(0x8cc46a));
  });
  scatter(12, 5, 0.1, 0.16, [&](double u, double v, Dice&) { s.dot(u, v, 2.5, 1.3, hex(0x68a04d)); });
}

void tall_grass(Surface& s) {
  face_of(s, hex(0x5c9a45));
  scatter(21, 22, 0.1, 0, [&](double u, double v, Dice& d) {
    s.tuft(u, v, d.range(7, 11), d.pick(0, 1) ? hex(0x467f34) : hex(0x7ab85a));
  });
}

void meadow(Surface& s) {
  face_of(s, hex(0x7fb65d));
  scatter(31, 6, 0.12, 0, [&](double u, double v, Dice& d) { s.tuft(u, v, d.range(4, 6), hex(0x66a04b)); });
  const Rgba petals[] = {hex(0xfff4df), hex(0xf5d04c), hex(0xf294b6), hex(0xb9a3f0)};
  scatter(32, 10, 0.1, 0, [&](double u, double v, Dice& d) {
    s.dot(u, v, 2.6, 1.8, petals[d.pick(0, 3)]);
    s.dot(u, v, 0.9, 0.7, hex(0xe0902f));
  });
}

void dirt(Surface& s) {
  face_of(s, hex(0xa7784e));
  scatter(41, 10, 0.1, 0, [&](double u, double v, Dice& d) {
    s.dot(u, v, d.range(1.5, 3.2), d.range(1, 1.8), d.pick(0, 1) ? hex(0x8c6140) : hex(0xbf9670));
  });
}

void farmland(Surface& s) {
  face_of(s, hex(0x8d5c37));
  // Four furrows a cell, a quarter apart, so they run on into the next cell.
  for (int k = 0; k < 4; ++k) {
    const double v = -0.5 + 0.25 * k;
    s.band(true, v + 0.02, v + 0.1, hex(0x6d4428));
    s.band(true, v + 0.14, v + 0.2, hex(0xa3714a));
  }
}

void sand(Surface& s) {
  face_of(s, hex(0xe8d193));
  scatter(51, 6, 0.16, 0, [&](double u, double v, Dice&) {
    s.stroke({u - 0.07, v + 0.03}, {u + 0.07, v - 0.03}, 1.6, hex(0xf6e4b2));
  });
  scatter(52, 8, 0.08, 0, [&](double u, double v, Dice&) { s.dot(u, v, 1.3, 0.9, hex(0xc9ad6c)); });
}

void water(Surface& s) {
  face_of(s, hex(0x3d8fd1));
  scatter(60, 4, 0.16, 0, [&](double u, double v, Dice& d) { s.dot(u, v, d.range(9, 14), 4, hex(0x4a9bdb)); });
  scatter(61, 6, 0.15, 0, [&](double u, double v, Dice&) {
    s.stroke({u - 0.08, v + 0.04}, {u, v}, 2, hex(0x9fd3f5), 0.8);
    s.stroke({u, v}, {u + 0.08, v + 0.04}, 2, hex(0x9fd3f5), 0.8);
  });
}

void shallows(Surface& s) {
  face_of(s, hex(0x73c6d6));
  scatter(71, 5, 0.12, 0, [&](double u, double v, Dice& d) { s.dot(u, v, d.range(3, 5), 2, hex(0xd9c98f), 0.5); });
  scatter(72, 4, 0.16, 0, [&](double u, double v, Dice&) {
    s.stroke({u - 0.08, v + 0.04}, {u + 0.08, v - 0.04}, 1.6, hex(0xeaf9fb), 0.8);
  });
}

// Square stones in a grid of n by n a cell, gap apart, their lit edge along the upper side.
void stones(Surface& s, int n, double gap, Rgba stone, uint64_t seed) {
  Dice dice(seed);
  const double step = 1.0 / n, g = gap / 2, c = 0.04;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double u0 = -0.5 + i * step + g, u1 = u0 + step - 2 * g, v0 = -0.5 + j * step + g, v1 = v0 + step - 2 * g;
      const Rgba tone = shade(stone, dice.range(-0.08, 0.08));
      s.patch({{u0 + c, v0}, {u1 - c, v0}, {u1, v0 + c}, {u1, v1 - c}, {u1 - c, v1}, {u0 + c, v1}, {u0, v1 - c},
               {u0, v0 + c}},
              tone);
      s.patch({{u0 + c, v0}, {u1 - c, v0}, {u1 - c, v0 + 0.04}, {u0 + c, v0 + 0.04}}, shade(tone, 0.18));
    }
}

void stone_path(Surface& s) {
  face_of(s, hex(0x8a7b62));
  stones(s, 3, 0.05, hex(0xb9b3a6), 81);
}

void paving(Surface& s) {
  face_of(s, hex(0x9b9283));
  stones(s, 2, 0.03, hex(0xd2c9b6), 91);
}

void flagstone(Surface& s) {
  face_of(s, hex(0x4c4f5a));
  stones(s, 2, 0.05, hex(0x737885), 101);
  scatter(102, 3, 0.14, 0, [&](double u, double v, Dice&) { s.stroke({u, v}, {u + 0.06, v + 0.05}, 1.2, hex(0x565a66)); });
}

void snow(Surface& s) {
  face_of(s, hex(0xeef3f8));
  scatter(111, 5, 0.14, 0, [&](double u, double v, Dice& d) { s.dot(u, v, d.range(6, 10), 3, hex(0xdde7f2)); });
  scatter(112, 6, 0.1, 0, [&](double u, double v, Dice&) { s.dot(u, v, 1.2, 1.2, hex(0xffffff)); });
}

void ice(Surface& s) {
  face_of(s, hex(0xbfe2f0));
  s.stroke({-0.3, -0.2}, {-0.05, 0.02}, 1.2, hex(0x93c8df));
  s.stroke({-0.05, 0.02}, {0.25, -0.1}, 1.2, hex(0x93c8df));
  s.stroke({-0.05, 0.02}, {0.05, 0.32}, 1.2, hex(0x93c8df));
  s.stroke({0.1, -0.35}, {0.32, -0.2}, 2.2, hex(0xf2fbff), 0.9);
  s.stroke({-0.3, 0.2}, {-0.15, 0.3}, 2.2, hex(0xf2fbff), 0.9);
}

void wood_floor(Surface& s) {
  face_of(s, hex(0xb27c4a));
  // Seams a quarter apart and half a plank off the edge, so boards run on into the next cell.
  for (int k = 0; k < 4; ++k) {
    const double v = -0.375 + 0.25 * k;
    s.band(true, v - 0.012, v + 0.012, hex(0x86562f));
    s.band(true, v + 0.03, v + 0.06, hex(0xc08c5b));
  }
  // Board ends, one a board; the last board runs over the cell's edge, so its end is drawn in
  // the two parts that meet there.
  const double ends[4] = {-0.2, 0.25, -0.05, 0.35};
  auto joint = [&](double u, double v0, double v1) {
    s.patch({{u - 0.012, v0}, {u + 0.012, v0}, {u + 0.012, v1}, {u - 0.012, v1}}, hex(0x86562f));
  };
  for (int k = 0; k < 3; ++k) joint(ends[k], -0.375 + 0.25 * k, -0.125 + 0.25 * k);
  joint(ends[3], 0.375, 0.5);
  joint(ends[3], -0.5, -0.375);
}

// A diamond motif of half size r around a cell point, cut to the face: whole in the middle,
// a quarter at each corner, so four cells together show whole diamonds.
void motif(Surface& s, double u, double v, double r, Rgba colour) {
  const std::vector<Pt> cut = clip_to({{u + r + 0.5, v + 0.5}, {u + 0.5, v + r + 0.5}, {u - r + 0.5, v + 0.5},
                                       {u + 0.5, v - r + 0.5}},
                                      1, 1);
  std::vector<UV> uv;
  for (const Pt& p : cut) uv.push_back({p.x - 0.5, p.y - 0.5});
  if (uv.size() >= 3) s.patch(uv, colour);
}

void carpet(Surface& s) {
  face_of(s, hex(0xa8343f));
  for (double u : {-0.5, 0.5})
    for (double v : {-0.5, 0.5}) motif(s, u, v, 0.2, hex(0xd8a443));
  motif(s, 0, 0, 0.2, hex(0xd8a443));
  motif(s, 0, 0, 0.1, hex(0x7c2230));
  for (const UV& p : std::vector<UV>{{0.5, 0}, {-0.5, 0}, {0, 0.5}, {0, -0.5}}) motif(s, p.first, p.second, 0.08, hex(0xe7c98a));
}

void lava(Surface& s) {
  face_of(s, hex(0xe0542a));
  scatter(130, 4, 0.16, 0, [&](double u, double v, Dice& d) { s.dot(u, v, d.range(10, 14), 4.5, hex(0xf7913a)); });
  scatter(131, 5, 0.14, 0, [&](double u, double v, Dice& d) { s.dot(u, v, d.range(3, 6), 2, hex(0xffc94f)); });
  scatter(132, 4, 0.14, 0, [&](double u, double v, Dice& d) { s.dot(u, v, d.range(5, 8), 2.6, hex(0x8a2f1f)); });
}
}  // namespace

const std::vector<GroundKind>& ground_kinds() {
  static const std::vector<GroundKind> kinds = {
      {"grass", "Grass", true, grass},
      {"tallgrass", "Tall grass", true, tall_grass},
      {"meadow", "Flower meadow", true, meadow},
      {"dirt", "Dirt", true, dirt},
      {"farmland", "Tilled soil", true, farmland},
      {"sand", "Sand", true, sand},
      {"shallows", "Shallow water", true, shallows},
      {"water", "Water", false, water},
      {"stonepath", "Stone path", true, stone_path},
      {"paving", "Paving slabs", true, paving},
      {"snow", "Snow", true, snow},
      {"ice", "Ice", true, ice},
      {"woodfloor", "Wooden floor", true, wood_floor},
      {"carpet", "Carpet", true, carpet},
      {"flagstone", "Dungeon flagstones", true, flagstone},
      {"lava", "Lava", false, lava},
  };
  return kinds;
}

std::string ground_svg(const GroundKind& g, View view) {
  Surface s(view);
  g.draw(s);
  return s.text();
}
