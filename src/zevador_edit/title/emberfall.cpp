#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include "common/text.h"

namespace title {
namespace {
// Embers rise from the pit at five speeds and start again at the bottom once they have risen 0.7 H.
void embers(QPainter& p, const Frame& f) {
  Moving moving;
  for (int i = 0; i < 14; ++i) {
    const double r = pmod(f.t * (28 + 9 * (i % 5)) + 61 * i, 0.7 * f.H);
    const QPointF c(f.W * _pr(i, 100) / 100.0, f.H - r);
    disc(p, c, 2 + 1.4 * (i % 3), i % 4 == 0 ? hex("ffd9a0") : hex("ffb163"));
  }
}

void divider(QPainter& p, const Frame& f, double D) {
  const QColor c = with_alpha(f.A, 0.7);
  line(p, {f.W / 2 - 100, D}, {f.W / 2 - 16, D}, 1, c);
  line(p, {f.W / 2 + 16, D}, {f.W / 2 + 100, D}, 1, c);
  text(p, QStringLiteral("✦"), f.W / 2 - 7, D + 5, 12, f.A);
}

void menu(QPainter& p, const Frame& f) {
  const char* items[] = {"CONTINUE", "OPTIONS", "CREDITS"};
  for (int k = 0; k < 3; ++k)
    text(p, _spaced(QLatin1String(items[k])), 0, f.B.y() + 74 + 34 * k, 11, rgba(0.96, 0.91, 0.8, 0.5),
         Align::Centre, f.W);
}
}  // namespace

QColor draw_emberfall(QPainter& p, const Frame& f) {
  _sgrad(p, f, {{0.0, hex("120a0a")}, {0.55, hex("241009")}, {1.0, hex("3a1810")}});
  {
    // A smooth edge on so faint a glow shows little, and its translucent spans go to Qt's thread pool.
    Aliased crisp(p);
    disc(p, {f.W / 2, 1.3 * f.H}, 0.55 * f.W, rgba(1.0, 0.43, 0.16, 0.1));
  }
  embers(p, f);
  const double top = 0.17 * f.H;
  text(p, _spaced(upper(f.txt.eyebrow)), 0, top, 12, with_alpha(f.A, 0.9), Align::Centre, f.W);
  text(p, f.txt.title, 0, top + f.big + 18, int(1.15 * f.big), hex("f6dfae"), Align::Centre, f.W);
  divider(p, f, top + f.big + 44);
  const QString start = QStringLiteral("◆ ") + f.txt.start_label + QStringLiteral(" ◆");
  text(p, _spaced(upper(start)), f.B.x(), f.B.y() + 30, 16, f.A, Align::Centre, f.B.width());
  menu(p, f);
  return rgba(0.96, 0.91, 0.8, 0.4);
}
}  // namespace title
