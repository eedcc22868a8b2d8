/*
 * Paints the terminal look of the title screen from back to front: gradient, two boot lines, title
 * with cursor and subtitle, menu, then scanlines over everything. Positions come from the frame's
 * size, title size and button box, so the parts move together.
 */
#include "common/text.h"
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include <algorithm>

namespace title {

namespace {
const QColor kDim = rgba(0.3, 1.0, 0.53, 0.45);
const QColor kTitle = hex("7dff9e");
const QColor kOnBox = hex("071a0e");

// The title and its block cursor, which blinks 0.6 s on and 0.5 s off.
void title_block(QPainter& p, const Frame& f) {
  // Y is the title's baseline, below the boot lines at 0.24 H and 24 further down. With H = 600
  // and big = 80 it is 144 + 50 + 68 = 262.
  const double X = 0.09 * f.W, Y = 0.24 * f.H + 50 + 0.85 * f.big;
  const int size = int(0.85 * f.big);
  const QString title = upper(f.txt.title);
  text(p, title, X, Y, size, kTitle, Align::Left, f.W - X);
  {
    // Opened before the blink test, so the scope is entered in the off phase too, when no cursor
    // is drawn.
    Moving blinking;
    if (pmod(f.t, 1.1) < 0.6) {
      const double w = text_width(title, size);
      rect(p, QRectF(X + w + 12, Y - 0.6 * f.big, 0.28 * f.big, 0.66 * f.big), f.A);
    }
  }
  wrapped(p, f.txt.subtitle, X, Y + 34, std::min(440.0, f.W - 2 * X), 13, rgba(0.63, 1.0, 0.75, 0.55));
}

void menu(QPainter& p, const Frame& f) {
  const QRectF& B = f.B;
  {
    // Closed before the labels, so only the box is drawn under it.
    Aliased crisp(p);
    rect(p, B, f.A);
  }
  text(p, QStringLiteral("[1] ") + upper(f.txt.start_label), B.x() + 14, B.y() + 27, 15, kOnBox,
       Align::Left, B.width() - 20);
  const QColor ink = rgba(0.3, 1.0, 0.53, 0.55);
  text(p, QStringLiteral("[2] CONTINUE"), B.x(), B.y() + 74, 13, ink, Align::Left, 300);
  text(p, QStringLiteral("[3] OPTIONS"), B.x(), B.y() + 104, 13, ink, Align::Left, 300);
}
}  // namespace

QColor draw_terminal(QPainter& p, const Frame& f) {
  static const Stops kScreen = {{0.0, hex("04140a")}, {1.0, hex("020a05")}};
  {
    Aliased crisp(p);
    _sgrad(p, f, kScreen);
  }
  const double X = 0.09 * f.W;
  text(p, QStringLiteral("> boot sequence complete_"), X, 0.24 * f.H, 13, kDim, Align::Left, f.W - X);
  text(p, QStringLiteral("> ") + f.txt.eyebrow, X, 0.24 * f.H + 24, 13, kDim, Align::Left, f.W - X);
  title_block(p, f);
  menu(p, f);
  Aliased crisp(p);
  _scanlines(p, f, 0.18);
  return rgba(0.3, 1.0, 0.53, 0.35);
}

}  // namespace title
