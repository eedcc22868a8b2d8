/*
 * Paints an underwater look from back to front: the depth gradient with two light shafts, the
 * bubbles, the heading, then the pill and its menu line. The bubbles and the pill are drawn in
 * Moving scopes. The heading lies over the first moving shape, so a kept frame mends it wherever a
 * bubble passes beneath.
 */
#include "common/text.h"
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include <cmath>

namespace title {

namespace {
const QColor kFoam = rgba(0.75, 0.94, 1.0, 1);
const QColor kEyebrow = hex("8fe8ff");
const QColor kSea = hex("4fd6ff");  // the pill, whatever the accent
const QColor kOnPill = hex("032b40");

void water(QPainter& p, const Frame& f) {
  static const Stops kDepth = {{0.0, hex("06547a")}, {0.55, hex("033954")}, {1.0, hex("02273c")}};
  const double a = 0.18 * f.W, b = 0.42 * f.W;
  {
    Aliased crisp(p);  // the shafts are too faint for smooth edges to show
    _sgrad(p, f, kDepth);
    quad(p, {a, -20}, {a + 90, -20}, {a + 190, 0.7 * f.H}, {a + 100, 0.7 * f.H}, with_alpha(kFoam, 0.1));
    quad(p, {b, -20}, {b + 50, -20}, {b + 150, 0.62 * f.H}, {b + 100, 0.62 * f.H}, with_alpha(kFoam, 0.07));
  }
  // Each bubble starts again at the bottom edge once it has risen 0.85 H.
  Moving moving;
  const QColor bubble = with_alpha(kFoam, 0.28);
  for (int i = 0; i < 12; ++i) {
    // Speed and starting offset both depend on i, so the bubbles do not rise in step. With H =
    // 1000 and t = 20, bubble 3 has 39 * 20 + 141 = 921, which wraps at 850 to 71 and puts it at y
    // = 929.
    const double r = pmod(f.t * (18 + 7 * (i % 5)) + 47 * i, 0.85 * f.H);
    disc(p, {f.W * _pr(7 * i, 100) / 100.0, f.H - r}, 3 + 1.5 * (i % 4), bubble);
  }
}

void heading(QPainter& p, const Frame& f) {
  const double y = 0.26 * f.H;
  text(p, _spaced(upper(f.txt.eyebrow)), 0, y, 11, kEyebrow, Align::Centre, f.W);
  text(p, f.txt.title, 0, y + f.big + 16, int(1.05 * f.big), rgba(1, 1, 1), Align::Centre, f.W);
  wrapped(p, f.txt.subtitle, f.W / 2 - 200, y + f.big + 42, 400, 14, rgba(0.92, 0.98, 1.0, 0.75), Align::Centre);
}

void pill(QPainter& p, const Frame& f) {
  {
    Moving pulsing;
    // The pill swells and shrinks between 0.965 and 1.035 of its size. The label is placed from P
    // to follow it, though its text size stays at 16.
    const QRectF P = scaled_about_centre(f.B, 1 + 0.035 * std::sin(2.4 * f.t));
    rounded(p, P, 25, kSea);
    text(p, f.txt.start_label, P.x(), P.y() + P.height() / 2 + 6, 16, kOnPill, Align::Centre, P.width());
  }
  static const QString kMenu = _spaced(QStringLiteral("CONTINUE")) + QStringLiteral("        ") +
                               _spaced(QStringLiteral("OPTIONS"));
  // Placed from f.B and not from the pulsing P, and drawn after the Moving scope has ended, so
  // this line stays still.
  text(p, kMenu, 0, f.B.bottom() + 40, 10, rgba(0.56, 0.91, 1.0, 0.6), Align::Centre, f.W);
}
}  // namespace

QColor draw_deepsea(QPainter& p, const Frame& f) {
  water(p, f);
  heading(p, f);
  pill(p, f);
  return rgba(0.56, 0.91, 1.0, 0.35);
}

}  // namespace title
