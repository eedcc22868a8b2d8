/*
 * Paints one frame of the title screen from back to front: sky gradient, sun, horizon and grid,
 * stars, texts, and a scanline pass last so that it crosses the texts too. Positions and colours
 * come from the Frame passed in; the grid's rays alone go through kept_layer. The stars and the
 * blinking label, which depend on f.t, are drawn while a Moving object is alive.
 */
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include "zevador_edit/title/kept_layer.h"

#include "common/text.h"

#include <cmath>

namespace title {
namespace {
void sun(QPainter& p, const Frame& f) {
  const char* rings[] = {"ff2d95", "ff5c74", "ff9d5c", "ffc27e", "ffe9a8", "fff3cd"};
  // Largest first, radii 58, 49, 40, 31, 22 and 13, so each disc leaves a 9-pixel ring of the one
  // before.
  for (int k = 0; k < 6; ++k) disc(p, {0.62 * f.W, 0.24 * f.H}, 58 - 9 * k, hex(rings[k]));
}

// The horizon at Y with a perspective grid below it.
void grid(QPainter& p, const Frame& f, double Y) {
  rect(p, QRectF(0, Y - 60, f.W, 60), rgba(1.0, 0.18, 0.58, 0.14));
  line(p, {0, Y}, {f.W, Y}, 2, rgba(1.0, 0.18, 0.58, 0.6));
  const QColor c = rgba(0.27, 0.89, 1.0, 0.3);
  // The gaps widen from 10 to 36 pixels towards the viewer, which gives the floor its depth.
  for (double d : {8, 18, 32, 50, 74, 104, 140}) line(p, {0, Y + d}, {f.W, Y + d}, 1, c);
  // The rays, still and translucent, are kept: stroked afresh they cost a quarter of the frame.
  const QRect below(0, int(std::floor(Y)), int(std::ceil(f.W)), int(std::ceil(f.H - std::floor(Y))));
  // The key holds W and H but not Y; that is enough only while Y is a fixed share of H.
  kept_layer(p, QStringLiteral("neoncircuit rays %1 %2").arg(f.W).arg(f.H), below, [&f, Y, c](QPainter& q) {
    for (int i = 0; i <= 12; ++i) {
      const double x = f.W * i / 12;
      // The lower ends spread 2.6 times as far from the centre: at W = 1200 the first ray runs
      // from x = 0 to -960, the middle one straight down.
      line(q, {x, Y}, {f.W / 2 + 2.6 * (x - f.W / 2), f.H}, 1, c);
    }
  });
}

void stars(QPainter& p, const Frame& f, double Y) {
  Moving moving;
  for (int i = 0; i < 20; ++i) {
    const QPointF c(f.W * _pr(3 * i, 100) / 100.0, 0.9 * Y * _pr(i, 58) / 58.0);
    // Opacity swings between 0.2 and 0.95, and adding i keeps the stars out of step.
    disc(p, c, 1.5, rgba(1, 1, 1, 0.2 + 0.75 * std::abs(std::sin(2 * f.t + i))));
  }
}

void titles(QPainter& p, const Frame& f) {
  const double top = 0.3 * f.H;
  const int size = int(1.1 * f.big);
  const QString caps = upper(f.txt.title);
  text(p, _spaced(upper(f.txt.eyebrow)), 0, top, 12, hex("ff2d95"), Align::Centre, f.W);
  text(p, caps, 3, top + f.big + 19, size, rgba(1.0, 0.18, 0.58, 0.55), Align::Centre, f.W);
  text(p, caps, 0, top + f.big + 16, size, rgba(1, 1, 1), Align::Centre, f.W);
}
}  // namespace

QColor draw_neoncircuit(QPainter& p, const Frame& f) {
  const double Y = 0.64 * f.H;
  _sgrad(p, f, {{0.0, hex("07011c")}, {0.52, hex("1c0844")}, {0.7, hex("451062")}, {1.0, hex("2a0a3e")}});
  sun(p, f);
  grid(p, f, Y);
  stars(p, f, Y);
  text(p, QStringLiteral("1UP  007350      HI-SCORE  999999      2UP  000000"), 0, 30, 12,
       rgba(0.27, 0.89, 1.0, 0.85), Align::Centre, f.W);
  titles(p, f);
  {
    // Declared before the test, so it is alive in the off phase as well.
    Moving blinking;
    if (pmod(f.t, 1.3) < 0.72)  // 0.72 s on, 0.58 s off
      text(p, _spaced(upper(f.txt.start_label)), f.B.x(), f.B.y() + 32, 17, f.A, Align::Centre, f.B.width());
  }
  text(p, _spaced(QStringLiteral("INSERT COIN · CREDIT 1")), 0, f.H - 34, 10, rgba(0.96, 0.94, 1.0, 0.6),
       Align::Centre, f.W);
  _scanlines(p, f, 0.16);
  return rgba(0.96, 0.94, 1.0, 0.35);
}
}  // namespace title
