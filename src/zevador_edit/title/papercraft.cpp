/*
 * Paints a still, paper-toned title screen: gradient, double frame, centred heading, then the
 * start box with a line of menu text below it. Nothing here reads f.t, so the picture depends on
 * the Frame's size, texts and colours alone. Fills and frames are drawn inside Aliased scopes that
 * close before any text is drawn.
 */
#include "common/text.h"
#include "zevador_edit/title/looks.h"

namespace title {

namespace {
const QColor kBrown = rgba(0.43, 0.29, 0.18, 1);
const QColor kInk = rgba(0.29, 0.2, 0.13, 1);
const QColor kTitle = hex("4a3220");
const QColor kBoxFrame = hex("f4e8d0");
const QColor kOnBox = hex("fdf5e4");

// The double frame; a canvas too small for a frame gets none rather than one turned inside out.
void frames(QPainter& p, const Frame& f) {
  Aliased crisp(p);
  // Width and height lose twice the inset, 2 * 18 = 36, to leave equal margins on opposite sides.
  outline_bars(p, QRectF(18, 18, f.W - 36, f.H - 36), 2, with_alpha(kBrown, 0.5));
  outline_bars(p, QRectF(26, 26, f.W - 52, f.H - 52), 1, with_alpha(kBrown, 0.35));
}

void heading(QPainter& p, const Frame& f) {
  static const QString kOrnament = _spaced(QStringLiteral("\u2726 \u2726 \u2726"));
  // The lines hang from y, and those below the eyebrow also move down by f.big: with H = 800 and
  // big = 60 the ornament is at 160, the eyebrow at 194, the title at 264 and the subtitle at 292.
  const double y = 0.2 * f.H;
  text(p, kOrnament, 0, y, 13, f.A, Align::Centre, f.W);
  text(p, _spaced(upper(f.txt.eyebrow)), 0, y + 34, 10, with_alpha(kBrown, 0.75), Align::Centre, f.W);
  text(p, f.txt.title, 0, y + 44 + f.big, int(f.big), kTitle, Align::Centre, f.W);
  wrapped(p, f.txt.subtitle, f.W / 2 - 200, y + 72 + f.big, 400, 15, with_alpha(kInk, 0.75), Align::Centre);
}

void start_box(QPainter& p, const Frame& f) {
  const QRectF& B = f.B;
  {
    Aliased crisp(p);
    rect(p, B, f.A);
    outline_bars(p, B.adjusted(4, 4, -4, -4), 2, kBoxFrame);
  }
  text(p, _spaced(upper(f.txt.start_label)), B.x(), B.y() + 31, 12, kOnBox, Align::Centre, B.width());
  text(p, QStringLiteral("Continue        Options"), 0, B.bottom() + 36, 14, with_alpha(kInk, 0.65), Align::Centre,
       f.W);
}
}  // namespace

QColor draw_papercraft(QPainter& p, const Frame& f) {
  static const Stops kPaper = {{0.0, hex("f6ecd7")}, {1.0, hex("efe0c4")}};
  {
    Aliased crisp(p);
    _sgrad(p, f, kPaper);
  }
  frames(p, f);
  heading(p, f);
  start_box(p, f);
  return with_alpha(kInk, 0.4);
}

}  // namespace title
