/*
 * Builds an SVG picture by appending one element per shape to a single string, so shapes are
 * painted in call order and later ones cover earlier ones. Filled shapes write an open tag and
 * leave fill_tail to add the colour and close it, while line closes its own. Numbers are rounded
 * to whole tenths or hundredths first and then printed as integers, which keeps long
 * floating-point digits out of the text.
 */
#include "server/kit/svg.h"

#include <algorithm>
#include <cmath>

Svg::Svg(int width, int height) : w_(width), h_(height) {}

std::string Svg::num(double v) {
  // Rounding comes before the sign test, so -0.04 becomes 0 tenths and prints as "0", not "-0";
  // -12.34 becomes -123 and prints as "-12.3".
  long tenths = std::lround(v * 10);
  std::string out = tenths < 0 ? "-" : "";
  tenths = std::labs(tenths);
  out += std::to_string(tenths / 10);
  if (tenths % 10) out += "." + std::to_string(tenths % 10);
  return out;
}

std::string Svg::colour(Rgba c) {
  static const char* digits = "0123456789abcdef";
  std::string out = "#";
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += digits[v >> 4];
    out += digits[v & 15];
  }
  return out;
}

// Opacities keep two places, coordinates one.
std::string Svg::opacity_text(double v) {
  const long hundredths = std::lround(std::clamp(v, 0.0, 1.0) * 100);
  if (hundredths >= 100) return "1";
  // The first digit is written even when it is zero: 0.05 gives 5 hundredths and "0.05", while 0.5
  // gives 50 and "0.5".
  std::string out = "0." + std::to_string(hundredths / 10);
  if (hundredths % 10) out += std::to_string(hundredths % 10);
  return out;
}

void Svg::fill_tail(Rgba fill, double opacity) {
  body_ += " fill='" + colour(fill) + "'";
  if (opacity < 1) body_ += " fill-opacity='" + opacity_text(opacity) + "'";
  body_ += "/>";
}

void Svg::polygon(const std::vector<Pt>& pts, Rgba fill, double opacity) {
  body_ += "<polygon points='";
  for (size_t i = 0; i < pts.size(); ++i) body_ += (i ? " " : "") + num(pts[i].x) + "," + num(pts[i].y);
  body_ += "'";
  fill_tail(fill, opacity);
}

void Svg::ellipse(Pt c, double rx, double ry, Rgba fill, double opacity) {
  body_ += "<ellipse cx='" + num(c.x) + "' cy='" + num(c.y) + "' rx='" + num(rx) + "' ry='" + num(ry) + "'";
  fill_tail(fill, opacity);
}

void Svg::rect(double x, double y, double w, double h, double radius, Rgba fill, double opacity) {
  body_ += "<rect x='" + num(x) + "' y='" + num(y) + "' width='" + num(w) + "' height='" + num(h) + "'";
  // SVG takes ry from rx when ry is absent, so one attribute rounds the corners both ways.
  if (radius > 0) body_ += " rx='" + num(radius) + "'";
  fill_tail(fill, opacity);
}

void Svg::path(const std::string& d, Rgba fill, double opacity) {
  body_ += "<path d='" + d + "'";
  fill_tail(fill, opacity);
}

void Svg::line(const std::vector<Pt>& pts, double width, Rgba ink, double opacity) {
  body_ += "<polyline points='";
  for (size_t i = 0; i < pts.size(); ++i) body_ += (i ? " " : "") + num(pts[i].x) + "," + num(pts[i].y);
  // Without fill='none' SVG would fill the area between the points in black.
  body_ += "' fill='none' stroke='" + colour(ink) + "' stroke-width='" + num(width) +
           "' stroke-linecap='round' stroke-linejoin='round'";
  if (opacity < 1) body_ += " stroke-opacity='" + opacity_text(opacity) + "'";
  body_ += "/>";
}

std::string Svg::text() const {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w_) + "' height='" + std::to_string(h_) +
         "'>" + body_ + "</svg>";
}
