#pragma once
// Things standing on one cell, drawn in either view from the same description: a shape is given
// in the cell's own coordinates and the stage projects and shades it. The cell's picture is
// 128 by 160, its footprint at the bottom, as the editor stretches standing images.
#include "server/kit/svg.h"

#include <vector>

enum class View { Iso, Top };

/// A point of the cell: u along the map's columns and v along its rows, in cells from the cell's
/// centre (the footprint is -0.5 to 0.5 both ways); z upward in pixels.
struct P3 {
  double u = 0, v = 0, z = 0;
};

constexpr int kObjectW = 128, kObjectH = 160;

class Stage {
 public:
  explicit Stage(View view) : view_(view), svg_(kObjectW, kObjectH) {}
  View view() const { return view_; }
  Svg& svg() { return svg_; }
  std::string text() const { return svg_.text(); }

  /// Cells per pixel of half width for round things, so a ring r pixels wide on screen is
  /// r * round_cells() cells across in the cell's own coordinates, in either view.
  double round_cells() const { return view_ == View::Iso ? 1 / 90.51 : 1 / 128.0; }
  /// A ring of n points around c, r pixels of half width, turned by a quarter of a step when offset.
  std::vector<P3> ring(P3 c, double r, int n, double turn = 0) const;
  /// Where a point of the cell lands in the picture.
  Pt at(P3 p) const;
  Pt at(double u, double v, double z = 0) const { return at(P3{u, v, z}); }

  /// A convex solid given by its faces, each face shaded by the house light; faces turned away
  /// from the viewer are left out, so the visible ones never overlap.
  void solid(const std::vector<std::vector<P3>>& faces, Rgba colour);
  /// A box standing on base (its bottom centre), hu and hv half its extent in cells, h tall.
  void box(P3 base, double hu, double hv, double h, Rgba colour);
  /// A gable roof over a box's top: eaves at base.z, the ridge rise above, running along u or v.
  void gable(P3 base, double hu, double hv, double rise, bool along_u, Rgba roof, Rgba ends);
  /// A pyramid roof or spire.
  void pyramid(P3 base, double hu, double hv, double rise, Rgba colour);
  /// An upright cylinder, r its half width on screen in pixels.
  void cylinder(P3 base, double r, double h, Rgba side, Rgba top);
  /// An upright cone, r its base's half width on screen in pixels.
  void cone(P3 base, double r, double h, Rgba colour);
  /// A level disc (a table top, a pool of water), r its half width in pixels.
  void disc(P3 centre, double r, Rgba colour, double opacity = 1);
  /// A rectangle on the face of a box: on the plane u = at (u_face) or v = at, from a0 to a1
  /// along the face and z0 to z1 up. Left out where the view shows that face edge-on.
  void panel(bool u_face, double at, double a0, double a1, double z0, double z1, Rgba colour);
  /// A soft shadow on the ground, r its half width in pixels.
  void shadow(P3 at, double r, double opacity = 0.16);
  /// A round lump (foliage, a snowball), lit from the upper left.
  void ball(P3 centre, double r, Rgba colour);
  /// A flat shape on any plane, given by its points.
  void flat(const std::vector<P3>& pts, Rgba colour, double opacity = 1);

 private:
  View view_;
  Svg svg_;
};

/// How much the house light brightens (positive) or darkens a face with outward normal n,
/// given in cells along u and v and pixels upward.
double light_on(P3 n);
