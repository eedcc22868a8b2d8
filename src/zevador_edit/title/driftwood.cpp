/*
 * Paints a sunny look: the sky and grass gradient, the sun, the clouds, then the texts and two
 * buttons. Only the clouds move. What is painted before them stays in the kept image, while the
 * texts and buttons after them are mended where a cloud's box touches them, so this order decides
 * what is drawn again.
 */
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include <algorithm>
#include <cmath>

namespace title {
namespace {
void sun(QPainter& p, const Frame& f) {
  const QPointF c(0.72 * f.W, 0.14 * f.H);
  disc(p, c, 50, hex("ffce7a"));
  disc(p, c, 38, hex("fff7d9"));
}

// Three clouds of four discs, swaying together by up to 26 pixels.
void clouds(QPainter& p, const Frame& f) {
  Moving moving;
  const double at[3][2] = {{0.12, 0.18}, {0.5, 0.1}, {0.72, 0.27}};
  for (int i = 0; i < 3; ++i) {
    // The term 2 * i shifts each cloud's sway against the others. The four discs stand 26 apart
    // with radii 15.5, 18.5, 18.5 and 15.5, which makes the middle of the cloud fuller.
    const double ax = at[i][0] * f.W + 26 * std::sin(0.35 * f.t + 2 * i), ay = at[i][1] * f.H;
    for (int j = 0; j < 4; ++j)
      disc(p, {ax + 26 * j, ay + 6 * (j % 2)}, 20 - 3 * std::abs(j - 1.5), rgba(1, 1, 1, 0.5));
  }
}

void texts(QPainter& p, const Frame& f) {
  const double L = f.B.x(), span = f.W - L - 20;
  text(p, f.txt.eyebrow, L, f.H - 320, 16, f.A, Align::Left, span);
  // Heights count from the bottom edge, and f.big pushes title and subtitle down together: at 48
  // they stand at H - 272 and H - 242, always 30 apart.
  text(p, f.txt.title, L, f.H - 320 + f.big, int(f.big), hex("4f3a28"), Align::Left, span);
  wrapped(p, f.txt.subtitle, L, f.H - 290 + f.big, std::min(360.0, span), 14, rgba(0.31, 0.23, 0.16, 0.8));
}

void buttons(QPainter& p, const Frame& f) {
  const QRectF& B = f.B;
  rounded(p, B, 23, f.A);
  text(p, f.txt.start_label, B.x(), B.y() + 30, 15, hex("fff6e6"), Align::Centre, B.width());
  const double below = B.y() + B.height();
  rounded(p, QRectF(B.x(), below + 10, B.width(), 40), 20, rgba(1.0, 0.98, 0.93, 0.75), 1,
          rgba(0.59, 0.43, 0.27, 0.35));
  text(p, QStringLiteral("Continue"), B.x(), below + 37, 13, hex("6b5238"), Align::Centre, B.width());
}
}  // namespace

QColor draw_driftwood(QPainter& p, const Frame& f) {
  // Sky and sand, then a hard edge at 0.62 into the grass.
  _sgrad(p, f, {{0.0, hex("ffedc9")}, {0.42, hex("ffd79b")}, {0.62, hex("f0b47e")}, {0.622, hex("a9bd83")},
                {1.0, hex("86a565")}});
  sun(p, f);
  clouds(p, f);
  texts(p, f);
  buttons(p, f);
  return rgba(0.34, 0.26, 0.18, 0.45);
}
}  // namespace title
