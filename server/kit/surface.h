#pragma once
// One cell of ground, drawn in either view from the same description: marks are placed in the
// cell's own coordinates (u and v from -0.5 to 0.5) and land on the isometric diamond or the
// top-down rectangle. The face is filled to its edge, so equal neighbours meet without a seam.
#include "server/kit/stage.h"

#include <utility>
#include <vector>

/// The ground picture's size: the footprint, and in the isometric view its side faces below.
constexpr int kGroundW = 128, kGroundTopH = 64, kGroundIsoH = 76;

class Surface {
 public:
  explicit Surface(View view);
  View view() const { return view_; }
  std::string text() const { return svg_.text(); }

  /// The picture point of a point of the cell.
  Pt at(double u, double v) const;
  /// Fills the face, and in the isometric view its two side faces in darker tones.
  void face(Rgba top, Rgba left, Rgba right);
  /// A patch of the face given by cell points.
  void patch(const std::vector<std::pair<double, double>>& uv, Rgba colour, double opacity = 1);
  /// A band of the face between two rows of constant v (or constant u), full width.
  void band(bool rows, double from, double to, Rgba colour, double opacity = 1);
  /// A mark that keeps its shape in both views, centred on a cell point.
  void dot(double u, double v, double rx, double ry, Rgba colour, double opacity = 1);
  /// A few blades of grass rising from a cell point, h pixels tall.
  void tuft(double u, double v, double h, Rgba colour);
  /// A short stroke between two cell points.
  void stroke(std::pair<double, double> a, std::pair<double, double> b, double width, Rgba colour,
              double opacity = 1);

 private:
  View view_;
  Svg svg_;
};

/// A polygon cut to the rectangle from (0, 0) to (w, h).
std::vector<Pt> clip_to(const std::vector<Pt>& poly, double w, double h);
