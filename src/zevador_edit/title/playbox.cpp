/*
 * Paints a playful title screen in layers: gradient, rising confetti, bobbing title, pulsing start
 * pill and a row of three icons. Motion is computed afresh from f.t, with no position carried from
 * frame to frame. The moving parts are drawn while a Moving object is alive; the gradient,
 * subtitle and icons stay outside those scopes.
 */
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include <cmath>

namespace title {

namespace {
const QColor kInk = hex("2b2b46");
const QColor kPillShadow = hex("c23a48");

// Twelve pieces rising from the bottom edge, each back at the bottom once it has risen 0.8 H.
void confetti(QPainter& p, const Frame& f) {
  Moving moving;
  static const QColor kCols[4] = {hex("ff5f6d"), hex("7ab5ff"), rgba(1, 1, 1), hex("2b9e86")};
  for (int i = 0; i < 12; ++i) {
    const double x = f.W * _pr(5 * i, 100) / 100.0;
    // Speeds are 22, 30, 38 or 46 pixels a second, and 83 * i staggers the starts. With H = 800,
    // piece 1 begins at y = 717 and climbs to 160 in about 18.6 s before it wraps to 800.
    const double y = f.H - pmod(f.t * (22 + 8 * (i % 4)) + 83 * i, 0.8 * f.H);
    const QColor& c = kCols[i % 4];
    // Parity also ties shape to colour: entries 1 and 3 of kCols go to discs, 0 and 2 to squares.
    if (i % 2) {
      disc(p, {x, y}, 5 + 2 * (i % 3), c);
    } else {
      const double side = 9 + 4 * (i % 3);
      rect(p, QRectF(x, y, side, side), c);
    }
  }
}

void title_block(QPainter& p, const Frame& f) {
  // Up to 5 pixels either way, about 3.4 s a cycle; the subtitle leaves bob out and so stays put.
  const double bob = 5 * std::sin(1.85 * f.t);
  const double base = 0.24 * f.H + f.big + bob;
  const int size = int(1.2 * f.big);
  {
    Moving bobbing;
    text(p, f.txt.title, 4, base + 5, size, kInk, Align::Centre, f.W);
    text(p, f.txt.title, 0, base, size, rgba(1, 1, 1), Align::Centre, f.W);
  }
  wrapped(p, f.txt.subtitle, f.W / 2 - 190, 0.24 * f.H + f.big + 40, 380, 15, rgba(0.17, 0.17, 0.27, 0.85),
          Align::Centre);
}

void pill(QPainter& p, const Frame& f) {
  Moving pulsing;
  // The pill scales between 0.97 and 1.03 about its centre. Shadow, face and label all take their
  // place from P, so they move together, while the label's size stays 20.
  const QRectF P = scaled_about_centre(f.B, 1 + 0.03 * std::sin(2.9 * f.t));
  rounded(p, P.translated(0, 6), 28, kPillShadow);
  rounded(p, P, 28, f.A);
  text(p, QStringLiteral("\u25B6  ") + f.txt.start_label, P.x(), P.y() + P.height() / 2 + 8, 20, rgba(1, 1, 1),
       Align::Centre, P.width());
}

void icons(QPainter& p, const Frame& f) {
  static const QString kGlyphs[3] = {QStringLiteral("\u266A"), QStringLiteral("?"), QStringLiteral("\u2605")};
  const double c = f.B.bottom() + 52;
  for (int k = 0; k < 3; ++k) {
    const double x = f.W / 2 + 60 * (k - 1);
    disc(p, {x, c + 4}, 23, rgba(0.17, 0.17, 0.27, 0.35));
    disc(p, {x, c}, 23, rgba(1, 1, 1, 0.85));
    text(p, kGlyphs[k], x - 8, c + 7, 17, kInk);
  }
}
}  // namespace

QColor draw_playbox(QPainter& p, const Frame& f) {
  static const Stops kSky = {{0.0, hex("ffe36e")}, {0.52, hex("ffb45c")}, {1.0, hex("8ee4d0")}};
  {
    Aliased crisp(p);
    _sgrad(p, f, kSky);
  }
  confetti(p, f);
  title_block(p, f);
  pill(p, f);
  icons(p, f);
  return rgba(0.17, 0.17, 0.27, 0.45);
}

}  // namespace title
