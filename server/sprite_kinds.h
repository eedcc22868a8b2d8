#pragma once
// One drawer per kind of sprite; each paints its thing standing on the cell at (64, 120).
#include "server/raster.h"

#include <cstdint>
#include <string>
#include <vector>

/// Deterministic numbers drawn from a prompt's seed.
class Dice {
 public:
  explicit Dice(uint64_t seed) : s_(seed) {}
  /// A number in [0, 1).
  double unit();
  /// A whole number in [lo, hi].
  int pick(int lo, int hi);
  /// A real in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  uint64_t s_;
};

/// What every drawer gets: the canvas, its dice, the main colour and the vertical bob of the frame.
struct SpriteBrush {
  Raster& r;
  Dice& dice;
  Rgba main;
  double bob;
  int frame;
  const std::vector<std::string>& words;  // the prompt's words, lower case
};

/// Whether words hold word or its plural.
bool names(const std::vector<std::string>& words, const char* word);

void draw_creature(SpriteBrush& b);
void draw_building(SpriteBrush& b);
void draw_tree(SpriteBrush& b);
void draw_rock(SpriteBrush& b);
void draw_item(SpriteBrush& b);
void draw_vehicle(SpriteBrush& b);
