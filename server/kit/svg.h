#pragma once
// The SVG text of one picture of the house kit: flat shapes in the sprite maker's colours,
// written small (single-quoted attributes, coordinates to a tenth), since every game is served it.
#include "server/raster.h"

#include <string>
#include <vector>

struct Pt {
  double x = 0, y = 0;
};

/// A colour from 0xRRGGBB.
constexpr Rgba hex(unsigned v) { return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255}; }

class Svg {
 public:
  Svg(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }

  void polygon(const std::vector<Pt>& pts, Rgba fill, double opacity = 1);
  void ellipse(Pt centre, double rx, double ry, Rgba fill, double opacity = 1);
  void rect(double x, double y, double w, double h, double radius, Rgba fill, double opacity = 1);
  /// A path in SVG's own path language, filled.
  void path(const std::string& d, Rgba fill, double opacity = 1);
  /// An open line through pts with round ends and joins.
  void line(const std::vector<Pt>& pts, double width, Rgba ink, double opacity = 1);

  /// The whole document.
  std::string text() const;

  /// A number as the text writes it: at most one decimal, no trailing zero.
  static std::string num(double v);
  /// "#rrggbb".
  static std::string colour(Rgba c);
  /// An opacity as the text writes it: at most two decimals.
  static std::string opacity_text(double v);

 private:
  void fill_tail(Rgba fill, double opacity);
  int w_, h_;
  std::string body_;
};
