/*
 * Paints a night look: the gradient, the moon, the stars, then the titles and a one-line menu low
 * on the canvas. The stars are the only moving shapes, and they change in opacity but not in
 * place, so the areas to mend stay the same while the size does.
 */
#include "zevador_edit/title/looks.h"

#include "zevador_edit/title/frame_pass.h"

#include "common/text.h"

#include <algorithm>
#include <cmath>

namespace title {
namespace {
void moon(QPainter& p, const Frame& f) {
  // The larger, dimmer disc sits slightly right of and below the bright one, so its rim shows more
  // on that side.
  disc(p, {0.47 * f.W, 0.18 * f.H}, 46, hex("9fabd8"));
  disc(p, {0.46 * f.W, 0.175 * f.H}, 40, hex("e9eefb"));
}

void stars(QPainter& p, const Frame& f) {
  Moving moving;
  for (int i = 0; i < 22; ++i) {
    const QPointF c(f.W * _pr(3 * i, 100) / 100.0, f.H * (0.04 + 0.5 * _pr(i, 58) / 58.0));
    // Opacity swings between 0.15 and 0.95, so a star never goes out; 1.7 * i keeps the stars from
    // twinkling together.
    disc(p, c, i % 3 == 0 ? 2.2 : 1.5, rgba(1, 1, 1, 0.15 + 0.8 * std::abs(std::sin(1.4 * f.t + 1.7 * i))));
  }
}

void titles(QPainter& p, const Frame& f) {
  const QColor lilac = rgba(0.66, 0.61, 1.0);
  text(p, _spaced(upper(f.txt.eyebrow)), 0, f.H - 250, 10, with_alpha(lilac, 0.75), Align::Centre, f.W);
  // This look keeps its title small and does not use the title scale.
  const int size = int(std::clamp(0.024 * f.W, 15.0, 26.0));
  text(p, _spaced(upper(f.txt.title)), 0, f.H - 210, size, hex("e6ebff"), Align::Centre, f.W);
  line(p, {f.W / 2 - 65, f.H - 174}, {f.W / 2 + 65, f.H - 174}, 1, with_alpha(lilac, 0.5));
  wrapped(p, f.txt.subtitle, f.W / 2 - 190, f.H - 150, 380, 13, rgba(0.9, 0.92, 1.0, 0.5), Align::Centre);
}

void menu(QPainter& p, const Frame& f) {
  const QString dot = QStringLiteral("    ·    ");
  const QString s = _spaced(upper(f.txt.start_label)) + dot + _spaced(QStringLiteral("CONTINUE")) + dot +
                    _spaced(QStringLiteral("OPTIONS"));
  // The entries are one string, so they stay centred together whatever the length of the start
  // label.
  text(p, s, f.B.x(), f.B.y() + 26, 11, f.A, Align::Centre, f.B.width());
}
}  // namespace

QColor draw_hollowmoon(QPainter& p, const Frame& f) {
  _sgrad(p, f, {{0.0, hex("04060f")}, {0.55, hex("0a1020")}, {1.0, hex("141c33")}});
  moon(p, f);
  stars(p, f);
  titles(p, f);
  menu(p, f);
  return rgba(0.9, 0.92, 1.0, 0.3);
}
}  // namespace title
