/*
 * Draws shapes by asking, for points inside each pixel, whether the shape covers them. Each shape
 * method passes a bounding box and a test to fill(), which turns the share of covered points into
 * a coverage for blend(). Outlines and layers go through blend() as well, so pixels keep straight
 * alpha throughout.
 */
#include "server/raster.h"

#include <algorithm>
#include <cmath>

// All bytes start at 0, so a new canvas is fully transparent.
Raster::Raster(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0) {}

Rgba Raster::at(int x, int y) const {
  const uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Does not check x and y; callers clip first. The colour is divided by the resulting alpha to stay
// straight: an opaque colour at coverage 0.5 on an empty pixel keeps its colour and gets alpha
// 128. The early return avoids dividing by 0.
void Raster::blend(int x, int y, Rgba c, double coverage) {
  uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
  const double sa = coverage * c.a / 255.0, da = p[3] / 255.0;
  const double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  const uint8_t src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) p[i] = uint8_t(std::lround((src[i] * sa + p[i] * da * (1 - sa)) / oa));
  p[3] = uint8_t(std::lround(oa * 255));
}

// The box is rounded outwards and clipped to the canvas, so inside() is also asked about points
// just beyond the box and must reject them itself. Four hits of 16 give a coverage of 0.25.
void Raster::fill(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside,
                  Rgba c) {
  const int ax = std::max(0, int(std::floor(x0))), bx = std::min(w_ - 1, int(std::ceil(x1)));
  const int ay = std::max(0, int(std::floor(y0))), by = std::min(h_ - 1, int(std::ceil(y1)));
  for (int y = ay; y <= by; ++y) {
    for (int x = ax; x <= bx; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      if (hits) blend(x, y, c, hits / 16.0);
    }
  }
}

void Raster::ellipse(double cx, double cy, double rx, double ry, Rgba c) {
  fill(cx - rx, cy - ry, cx + rx, cy + ry, [=](double x, double y) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
  }, c);
}

void Raster::rect(double x, double y, double w, double h, double r, Rgba c) {
  fill(x, y, x + w, y + h, [=](double px, double py) {
    // qx and qy are 0 except near the edges, where they measure from the corner circle's centre.
    // In a 10 x 10 box at the origin with radius 2, (1, 1) gives 1 + 1 <= 4 and is painted.
    const double qx = std::max({x + r - px, px - (x + w - r), 0.0});
    const double qy = std::max({y + r - py, py - (y + h - r), 0.0});
    return px >= x && px <= x + w && py >= y && py <= y + h && qx * qx + qy * qy <= r * r;
  }, c);
}

void Raster::polygon(const std::vector<Point>& pts, Rgba c) {
  if (pts.size() < 3) return;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto [x, y] : pts) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  fill(x0, y0, x1, y1, [&pts](double px, double py) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      auto [xi, yi] = pts[i];
      auto [xj, yj] = pts[j];
      // Counts edges crossed to the right of the point; an odd number means inside. The first test
      // also rules out level edges, so yj - yi is not 0.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  }, c);
}

void Raster::line(Point a, Point b, double wd, Rgba c) {
  const double r = wd / 2, dx = b.first - a.first, dy = b.second - a.second, len2 = dx * dx + dy * dy;
  fill(std::min(a.first, b.first) - r, std::min(a.second, b.second) - r, std::max(a.first, b.first) + r,
       std::max(a.second, b.second) + r, [=](double x, double y) {
         // t is the nearest place along the segment; clamping it makes the ends round. When a
         // equals b, the line becomes a dot.
         double t = len2 > 0 ? ((x - a.first) * dx + (y - a.second) * dy) / len2 : 0;
         t = std::clamp(t, 0.0, 1.0);
         const double ex = a.first + t * dx - x, ey = a.second + t * dy - y;
         return ex * ex + ey * ey <= r * r;
       }, c);
}

// Each pixel takes the strongest alpha within width of it. The ring is built on its own canvas and
// the drawing laid over it, so ink shows around the shapes and through their translucent parts.
void Raster::outline(Rgba ink, int width) {
  std::vector<uint8_t> alpha(size_t(w_) * h_);
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = px_[i * 4 + 3];
  Raster ring(w_, h_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      uint8_t near = 0;
      for (int dy = -width; dy <= width; ++dy)
        for (int dx = -width; dx <= width; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < w_ && ny < h_ && dx * dx + dy * dy <= width * width)
            near = std::max(near, alpha[size_t(ny) * w_ + nx]);
        }
      if (near) ring.blend(x, y, ink, near / 255.0);
    }
  }
  ring.composite(*this);
  px_.swap(ring.px_);
}

// Aligns the top left corners and covers just the shared area. Alpha is passed as coverage with
// the colour made opaque, so it is not applied twice.
void Raster::composite(const Raster& top) {
  for (int y = 0; y < std::min(h_, top.h_); ++y)
    for (int x = 0; x < std::min(w_, top.w_); ++x) {
      Rgba c = top.at(x, y);
      if (c.a) blend(x, y, {c.r, c.g, c.b, 255}, c.a / 255.0);
    }
}

// Moves each channel part of the way to 255 or 0: 100 becomes 178 at 0.5 and 50 at -0.5. Alpha is
// kept.
Rgba shade(Rgba c, double amount) {
  auto mix = [amount](uint8_t v) {
    const double t = amount > 0 ? v + (255 - v) * amount : v * (1 + amount);
    return uint8_t(std::clamp(std::lround(t), 0L, 255L));
  };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}
