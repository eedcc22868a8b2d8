/*
 * Paints an outdoor title screen from back to front: sky, hills, clouds, heading and a round start
 * button. The clouds' sway and the button's pulse are worked out from f.t inside Moving scopes;
 * the other parts depend on the Frame's size, texts and colours.
 */
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include "common/text.h"

#include <cmath>

namespace title {
namespace {
void land(QPainter& p, const Frame& f) {
  // Both centres lie below the canvas, so only the tops show as hills; the strip drawn last levels
  // the ground. Radii follow W, so at 1000 by 600 the first hill peaks at y = 672 - 340 = 332, and
  // a wider canvas raises it.
  disc(p, {0.16 * f.W, 1.12 * f.H}, 0.34 * f.W, hex("7fb95d"));
  disc(p, {0.84 * f.W, 1.16 * f.H}, 0.4 * f.W, hex("94cc70"));
  rect(p, QRectF(0, 0.94 * f.H, f.W, 0.06 * f.H), hex("86bd64"));
}

// Three clouds of four discs, swaying together by up to 30 pixels.
void clouds(QPainter& p, const Frame& f) {
  Moving moving;
  const double at[3][2] = {{0.1, 0.16}, {0.48, 0.08}, {0.74, 0.24}};
  for (int i = 0; i < 3; ++i) {
    // The 2.1 radians between clouds, a third of a turn, put each at a different point of the
    // sway.
    const double ax = at[i][0] * f.W + 30 * std::sin(0.3 * f.t + 2.1 * i), ay = at[i][1] * f.H;
    // The radii are 16.75, 20.25, 20.25 and 16.75, fuller in the middle, and every second disc
    // sits 7 pixels lower.
    for (int j = 0; j < 4; ++j)
      disc(p, {ax + 30 * j, ay + 7 * (j % 2)}, 22 - 3.5 * std::abs(j - 1.5), rgba(1, 1, 1, 0.85));
  }
}

void titles(QPainter& p, const Frame& f) {
  const double top = 0.09 * f.H;
  rounded(p, QRectF(f.W / 2 - 150, top, 300, 28), 14, f.A);
  text(p, _spaced(upper(f.txt.eyebrow)), f.W / 2 - 150, top + 19, 10, hex("fffdf5"), Align::Centre, 300);
  const int size = int(1.05 * f.big);
  text(p, f.txt.title, 2, top + 42 + f.big, size, rgba(1, 1, 1, 0.85), Align::Centre, f.W);
  text(p, f.txt.title, 0, top + 40 + f.big, size, hex("1d5e8f"), Align::Centre, f.W);
  wrapped(p, f.txt.subtitle, f.W / 2 - 200, top + 70 + f.big, 400, 14, rgba(0.11, 0.29, 0.43, 0.85),
          Align::Centre);
}

// The round button pulses, but clicks keep to the fixed square of the start rectangle.
void button(QPainter& p, const Frame& f) {
  const QPointF c = f.B.center();
  {
    Moving pulsing;
    const double pulse = 1 + 0.04 * std::sin(2.6 * f.t);
    // The rim stays 4 pixels wide at each size, as both radii share the same pulse.
    disc(p, c, 56 * pulse + 4, rgba(1, 1, 1, 0.85));
    disc(p, c, 56 * pulse, f.A);
  }
  text(p, QStringLiteral("▶"), c.x() - 14, c.y() + 12, 30, hex("fffdf5"));
  text(p, _spaced(upper(f.txt.start_label)), 0, f.B.y() + f.B.height() + 26, 12, hex("1d5e8f"), Align::Centre,
       f.W);
}
}  // namespace

QColor draw_skybound(QPainter& p, const Frame& f) {
  _sgrad(p, f, {{0.0, hex("8fd0ef")}, {0.58, hex("c9e9f7")}, {1.0, hex("eef8fd")}});
  land(p, f);
  clouds(p, f);
  titles(p, f);
  button(p, f);
  return rgba(0.11, 0.29, 0.43, 0.45);
}
}  // namespace title
