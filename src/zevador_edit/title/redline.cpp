/*
 * Paints a still, racing-styled title screen: a dark backdrop with slanted stripes and a lap time,
 * a left-aligned title block, then two slanted buttons. Nothing here reads f.t. Each part is
 * placed from the Frame's size or its start rectangle, and shadows go down before the text they
 * belong to.
 */
#include "common/text.h"
#include "zevador_edit/title/looks.h"

namespace title {

namespace {
const QColor kRed = rgba(0.9, 0.22, 0.27, 1);
const QColor kPaper = hex("f2f3f5");

void backdrop(QPainter& p, const Frame& f) {
  static const Stops kNight = {{0.0, hex("14161b")}, {0.6, hex("1e2128")}, {1.0, hex("262a33")}};
  {
    // Smoothing the faint glow and the low-contrast stripes shows little and costs most of the frame.
    Aliased crisp(p);
    _sgrad(p, f, kNight);
    disc(p, {0.7 * f.W, 0.2 * f.H}, 0.3 * f.W, with_alpha(kRed, 0.05));
    const QColor kerb = with_alpha(kRed, 0.5);
    // Each stripe is 22 pixels wide and leans 18 to the right over its 34-pixel height; a step of
    // 46 leaves gaps of 24.
    for (double s = 0; s < f.W + 40; s += 46)
      quad(p, {s, f.H}, {s + 22, f.H}, {s + 40, f.H - 34}, {s + 18, f.H - 34}, kerb);
  }
  // A 220-pixel box starting 240 from the right edge leaves a 20-pixel margin.
  text(p, QStringLiteral("LAP RECORD"), f.W - 240, 34, 10, rgba(0.95, 0.95, 0.96, 0.5), Align::Right, 220);
  text(p, QStringLiteral("01:24.309"), f.W - 240, 54, 15, kPaper, Align::Right, 220);
}

void title_block(QPainter& p, const Frame& f) {
  // With H = 800 and big = 60, Y is 332: the eyebrow sits at 272, the title at 346 and the row of
  // ticks at 366 to 372.
  const double X = 0.09 * f.W, Y = 0.34 * f.H + f.big;
  const int size = int(1.15 * f.big);
  const QString title = upper(f.txt.title);
  text(p, _spaced(upper(f.txt.eyebrow)), X, 0.34 * f.H, 12, f.A, Align::Left, f.W - X);
  text(p, title, X + 5, Y + 19, size, with_alpha(kRed, 0.55), Align::Left, f.W - X);
  text(p, title, X, Y + 14, size, kPaper, Align::Left, f.W - X);
  // Nine ticks, 14 pixels wide with gaps of 10, span 8 * 24 + 17 = 209 pixels whatever the title's
  // length.
  for (int k = 0; k < 9; ++k) {
    const double u = X + 24 * k;
    quad(p, {u, Y + 40}, {u + 14, Y + 40}, {u + 17, Y + 34}, {u + 3, Y + 34}, f.A);
  }
}

void buttons(QPainter& p, const Frame& f) {
  const QRectF& B = f.B;
  // The slant is cut out of B, 12 pixels at two opposite corners, so the shape never leaves the
  // start rectangle.
  quad(p, {B.x() + 12, B.y()}, {B.right(), B.y()}, {B.right() - 12, B.bottom()}, {B.x(), B.bottom()}, f.A);
  text(p, _spaced(QStringLiteral("\u25B6 ") + upper(f.txt.start_label)), B.x(), B.y() + 31, 14, rgba(1, 1, 1),
       Align::Centre, B.width());
  const QRectF Q(B.right() + 16, B.y(), 170, B.height());
  // The first point is repeated at the end to close the outline.
  polyline(p, {{Q.x() + 12, Q.y()}, {Q.right(), Q.y()}, {Q.right() - 12, Q.bottom()}, {Q.x(), Q.bottom()},
               {Q.x() + 12, Q.y()}}, 1, rgba(0.95, 0.95, 0.96, 0.4));
  static const QString kOptions = _spaced(QStringLiteral("OPTIONS"));
  text(p, kOptions, Q.x(), Q.y() + 30, 12, rgba(0.95, 0.95, 0.96, 0.75), Align::Centre, 170);
}
}  // namespace

QColor draw_redline(QPainter& p, const Frame& f) {
  backdrop(p, f);
  title_block(p, f);
  buttons(p, f);
  return rgba(0.95, 0.95, 0.96, 0.35);
}

}  // namespace title
