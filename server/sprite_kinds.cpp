/*
 * Paints one figure per call into the brush's raster, back to front, later shapes covering earlier
 * ones. Sizes and variants come from Dice, a seeded generator whose state advances with each draw,
 * so adding, dropping or reordering a draw changes the later ones and with them existing sprites.
 * Frame number and bob move parts but never decide whether a draw happens, which keeps the figure
 * the same from frame to frame. Buildings and rocks ignore the bob and animate through the frame
 * number alone.
 */
#include "server/sprite_kinds.h"

#include <cmath>

namespace {
const Rgba kInk = {34, 28, 40, 255};
const Rgba kWhite = {250, 248, 240, 255};

void eyes(Raster& r, double cx, double cy, double gap, double size, int count) {
  for (int i = 0; i < count; ++i) {
    // A single eye sits at cx, which also avoids dividing by zero; three eyes with cx 64 and gap
    // 24 land at 52, 64 and 76.
    const double x = count == 1 ? cx : cx - gap / 2 + gap * i / (count - 1);
    r.ellipse(x, cy, size, size * 1.15, kWhite);
    r.ellipse(x + size * 0.2, cy + size * 0.2, size * 0.5, size * 0.6, kInk);
  }
}
}  // namespace

double Dice::unit() {
  // splitmix64: small, fast and the same everywhere.
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
  return double((z ^ (z >> 31)) >> 11) / double(1ULL << 53);
}

// pick(0, 3) scales to [0, 4) and cuts the fraction, so 3 comes up as often as 0 and 4 cannot.
int Dice::pick(int lo, int hi) { return lo + int(unit() * (hi - lo + 1)); }

void draw_creature(SpriteBrush& b) {
  Raster& r = b.r;
  // The body's underside lies at 102 + bob whatever ry is, since cy + ry cancels it.
  const double rx = b.dice.range(24, 34), ry = b.dice.range(26, 36), cy = 116 - 14 - ry + b.bob;
  const int legs = b.dice.pick(0, 1) ? 2 : 4, horn = b.dice.pick(0, 3);
  for (int i = 0; i < legs; ++i) {
    // legs is 2 or 4, so the divisor is never zero. The height below is worked back from 120, so
    // the feet stay down while the body bobs.
    const double x = 64 - rx * 0.55 + (rx * 1.1) * i / (legs - 1);
    r.rect(x - 5, cy + ry * 0.6, 10, 120 - (cy + ry * 0.6), 4, shade(b.main, -0.35));
  }
  if (horn == 1) {
    r.polygon({{64 - rx * 0.6, cy - ry * 0.6}, {64 - rx * 0.3, cy - ry - 16}, {64 - rx * 0.1, cy - ry * 0.8}}, kWhite);
    r.polygon({{64 + rx * 0.6, cy - ry * 0.6}, {64 + rx * 0.3, cy - ry - 16}, {64 + rx * 0.1, cy - ry * 0.8}}, kWhite);
  } else if (horn == 2) {
    r.line({64, cy - ry + 4}, {64 + 6, cy - ry - 16}, 3, kInk);
    r.ellipse(64 + 6, cy - ry - 18, 5, 5, shade(b.main, 0.4));
  } else if (horn == 3) {
    r.ellipse(64 - rx * 0.7, cy - ry * 0.7, 9, 12, shade(b.main, -0.2));
    r.ellipse(64 + rx * 0.7, cy - ry * 0.7, 9, 12, shade(b.main, -0.2));
  }
  r.ellipse(64, cy, rx, ry, b.main);
  r.ellipse(64 - rx * 0.3, cy - ry * 0.4, rx * 0.35, ry * 0.25, shade(b.main, 0.3));
  r.ellipse(64, cy + ry * 0.35, rx * 0.6, ry * 0.45, shade(b.main, 0.45));
  eyes(r, 64, cy - ry * 0.2, rx * 0.8, b.dice.range(5, 8), b.dice.pick(1, 3));
  r.line({64 - 6, cy + ry * 0.15}, {64 + 6, cy + ry * 0.15 + b.dice.range(-3, 3)}, 2.5, kInk);
}

void draw_building(SpriteBrush& b) {
  Raster& r = b.r;
  const bool tall = names(b.words, "tower") || names(b.words, "lighthouse") || names(b.words, "castle");
  // At their extremes both sets of ranges leave the flagpole's top near y 6 (50 - 26 - 18 and 58 -
  // 34 - 18), inside the canvas; a higher wall or roof could push it off.
  const double half = tall ? 22 : 34, top = tall ? b.dice.range(50, 56) : b.dice.range(58, 76);
  const double roof = tall ? b.dice.range(20, 26) : b.dice.range(22, 34);
  const Rgba wall = shade(b.main, 0.55);
  r.rect(64 - half, top, 2 * half, 120 - top, 2, wall);
  r.rect(64, top, half, 120 - top, 0, shade(wall, -0.15));
  r.polygon({{64 - half - 8, top + 2}, {64, top - roof}, {64 + half + 8, top + 2}}, shade(b.main, -0.25));
  if (!tall) r.rect(78, top - roof + 4, 9, roof - 4, 1, shade(wall, -0.35));
  r.rect(56, 120 - 24, 16, 24, 3, shade(b.main, -0.5));
  const Rgba glow = b.frame % 2 ? Rgba{255, 226, 120, 255} : Rgba{246, 206, 96, 255};
  r.rect(64 - half + 8, top + 10, 12, 12, 2, glow);
  r.rect(64 + half - 20, top + 10, 12, 12, 2, glow);
  const double wave = b.frame % 2 ? 4 : -2;
  r.line({64, top - roof}, {64, top - roof - 18}, 2, kInk);
  r.polygon({{64, top - roof - 18}, {80, top - roof - 14 + wave}, {64, top - roof - 10}}, shade(b.main, 0.2));
}

void draw_tree(SpriteBrush& b) {
  Raster& r = b.r;
  // Only a colour with more green than red tints the leaves: blue (66, 120, 214) does, red (214,
  // 69, 65) falls back to green.
  const Rgba leaf = b.main.g > b.main.r ? b.main : Rgba{84, 170, 88, 255};
  r.rect(58, 84, 12, 36, 3, {126, 86, 52, 255});
  const int puffs = b.dice.pick(3, 5);
  for (int i = 0; i < puffs; ++i) {
    const double a = 6.283 * i / puffs + b.dice.range(0, 0.5);
    r.ellipse(64 + 18 * std::cos(a), 64 + 14 * std::sin(a) + b.bob * 0.5, 20, 18, shade(leaf, -0.15));
  }
  r.ellipse(64, 62 + b.bob * 0.5, 24, 22, leaf);
  r.ellipse(56, 54 + b.bob * 0.5, 9, 7, shade(leaf, 0.3));
  if (b.dice.pick(0, 1))
    for (int i = 0; i < 3; ++i) r.ellipse(50 + 14 * i, 60 + 8 * (i % 2), 3.5, 3.5, {214, 69, 65, 255});
}

void draw_rock(SpriteBrush& b) {
  Raster& r = b.r;
  // Stone takes only a tint of the colour asked for.
  const Rgba grey = {140, 144, 152, 255};
  // One part colour to three parts grey: red (214, 69, 65) gives (158, 125, 130).
  const Rgba stone = {uint8_t((b.main.r + 3 * grey.r) / 4), uint8_t((b.main.g + 3 * grey.g) / 4),
                      uint8_t((b.main.b + 3 * grey.b) / 4), 255};
  const double h = b.dice.range(30, 46);
  r.polygon({{28, 120}, {34, 120 - h * 0.7}, {54, 120 - h}, {80, 120 - h * 0.9}, {98, 120 - h * 0.4}, {100, 120}},
            stone);
  r.polygon({{40, 120 - h * 0.6}, {54, 120 - h + 4}, {62, 120 - h * 0.7}}, shade(stone, 0.35));
  const double spark = b.frame == 2 ? 4 : 2;
  r.ellipse(82, 120 - h * 0.7, spark, spark, kWhite);
}

// Which item to draw: named by the prompt, else chosen by the dice.
static int item_shape(SpriteBrush& b) {
  // The order must match the cases in draw_item, which switches on the index.
  const char* shapes[] = {"sword", "potion", "gem"};
  for (int i = 0; i < 3; ++i)
    if (names(b.words, shapes[i])) return i;
  return b.dice.pick(0, 2);
}

void draw_item(SpriteBrush& b) {
  Raster& r = b.r;
  // Twice the bob makes items hover: over the four frames y runs 84, 80, 78, 80.
  const double y = 84 + b.bob * 2;
  switch (item_shape(b)) {
    case 0:  // a blade
      r.polygon({{60, y + 20}, {60, y - 34}, {64, y - 42}, {68, y - 34}, {68, y + 20}}, {214, 220, 228, 255});
      r.rect(48, y + 18, 32, 6, 3, b.main);
      r.rect(60, y + 24, 8, 14, 2, shade(b.main, -0.4));
      break;
    case 1:  // a flask
      r.rect(58, y - 30, 12, 16, 2, {214, 220, 228, 255});
      r.ellipse(64, y + 4, 22, 22, b.main);
      r.ellipse(57, y - 4, 6, 5, shade(b.main, 0.5));
      break;
    default:  // a gem
      r.polygon({{40, y - 8}, {52, y - 22}, {76, y - 22}, {88, y - 8}, {64, y + 24}}, b.main);
      r.polygon({{52, y - 22}, {64, y - 8}, {76, y - 22}}, shade(b.main, 0.4));
  }
}

void draw_vehicle(SpriteBrush& b) {
  Raster& r = b.r;
  const double y = 96 + b.bob * 0.5;
  r.rect(20, y - 18, 88, 24, 8, b.main);
  r.rect(40, y - 38, 44, 24, 8, shade(b.main, -0.15));
  r.rect(46, y - 34, 32, 14, 4, {190, 226, 240, 255});
  // The dot sits 4 pixels from the hub's centre and steps 0.8 radians a frame, so the wheel seems
  // to roll.
  const double turn = b.frame * 0.8;
  for (double x : {38.0, 90.0}) {
    r.ellipse(x, y + 10, 12, 12, kInk);
    r.ellipse(x, y + 10, 5, 5, {190, 190, 196, 255});
    r.ellipse(x + 4 * std::cos(turn), y + 10 + 4 * std::sin(turn), 1.5, 1.5, kInk);
  }
}
