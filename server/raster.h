#pragma once
// A small RGBA canvas with anti-aliased shapes, enough for the house-style sprites.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

using Point = std::pair<double, double>;

class Raster {
 public:
  Raster(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  /// The pixel at (x, y), straight alpha.
  Rgba at(int x, int y) const;
  /// RGBA bytes, row after row.
  const std::vector<uint8_t>& bytes() const { return px_; }

  /// Paints c where inside(x, y) holds, within the box, 4x4 samples per pixel.
  void fill(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside, Rgba c);
  void ellipse(double cx, double cy, double rx, double ry, Rgba c);
  void rect(double x, double y, double w, double h, double radius, Rgba c);
  void polygon(const std::vector<Point>& pts, Rgba c);
  /// A line of width wd from a to b with round ends.
  void line(Point a, Point b, double wd, Rgba c);
  /// Rings everything drawn so far with a line of ink, width pixels wide.
  void outline(Rgba ink, int width);
  /// Draws top over this canvas.
  void composite(const Raster& top);

 private:
  void blend(int x, int y, Rgba c, double coverage);
  int w_, h_;
  std::vector<uint8_t> px_;
};

/// c lightened (amount > 0) or darkened (amount < 0), amount in [-1, 1].
Rgba shade(Rgba c, double amount);
