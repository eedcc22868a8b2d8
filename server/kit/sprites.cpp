/*
 * Builds the table of sprite pictures for one view. kit_sprites walks a fixed list that pairs a
 * reference and a name with a drawing function, runs each function on its own stage and stores the
 * resulting SVG text. A new sprite needs a drawing function and an entry in that list.
 */
#include "server/kit/sprites.h"

#include "server/kit/palette_colours.h"

#include <string>
#include <vector>

namespace {
constexpr Rgba GOLD = hex(0xf2c14e), HEART_RED = hex(0xdf4a52);

// A coin standing on its edge above its shadow, its face to the viewer.
void draw_coin(Stage& s) {
  s.shadow({0, 0, 0}, 13, 0.2);
  const Pt c = s.at({0, 0, 22});
  // Shifted 1.6 px right and painted first, the dark copy shows as the coin's thickness.
  s.svg().ellipse({c.x + 1.6, c.y}, 13, 15, shade(GOLD, -0.3));
  s.svg().ellipse(c, 13, 15, GOLD);
  s.svg().ellipse(c, 8.5, 10.5, shade(GOLD, -0.12));
  s.svg().rect(c.x - 1.6, c.y - 6, 3.2, 12, 1.2, shade(GOLD, 0.3));
  s.svg().ellipse({c.x - 5, c.y - 7}, 2.6, 3.4, shade(GOLD, 0.45), 0.9);
}

// A heart floating above its shadow.
void draw_heart(Stage& s) {
  s.shadow({0, 0, 0}, 14, 0.2);
  const Pt c = s.at({0, 0, 26});
  const auto d = [&](double scale, double dy) {
    const auto pt = [&](double x, double y) { return Svg::num(c.x + x * scale) + " " + Svg::num(c.y + dy + y * scale); };
    return "M" + pt(0, 12) + "C" + pt(-4, 8) + " " + pt(-16, 2) + " " + pt(-16, -6) + "C" + pt(-16, -13) + " " +
           pt(-8, -16) + " " + pt(0, -9) + "C" + pt(8, -16) + " " + pt(16, -13) + " " + pt(16, -6) + "C" + pt(16, 2) +
           " " + pt(4, 8) + " " + pt(0, 12) + "Z";
  };
  // The same outline 1.4 px lower leaves a dark lower edge once the red one covers it.
  s.svg().path(d(1.0, 1.4), shade(HEART_RED, -0.3));
  s.svg().path(d(1.0, 0), HEART_RED);
  s.svg().ellipse({c.x - 8, c.y - 6}, 3.4, 2.4, shade(HEART_RED, 0.45), 0.9);
}

struct SpriteKind {
  const char* ref;
  const char* name;
  void (*draw)(Stage&);
};

const std::vector<SpriteKind>& sprite_kinds() {
  static const std::vector<SpriteKind> kinds = {{"kit:coin", "Coin", draw_coin}, {"kit:heart", "Heart", draw_heart}};
  return kinds;
}
}  // namespace

Json kit_sprites(View view) {
  Json out = Json::object();
  for (const SpriteKind& k : sprite_kinds()) {
    // A stage keeps all that was drawn on it, so sharing one would carry the coin into the heart's
    // picture.
    Stage s(view);
    k.draw(s);
    out[k.ref] = {{"name", k.name}, {"svg", s.text()}};
  }
  return out;
}
