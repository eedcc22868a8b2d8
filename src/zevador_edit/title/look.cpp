/*
 * Finds the look for an id, draws it with its footer, and supplies the gradients, lines and boxes
 * that looks are built from. draw_preview tries draw_kept first and falls back to
 * draw_preview_afresh, which draw_kept itself uses to fill and mend its images. The primitives
 * hand pass::shape a box and a function that draws, so a pass can ask for boxes without painting;
 * a box must therefore cover all the ink of its shape. Several primitives change pen and brush
 * without restoring them, which the save and restore in draw_look contains.
 */
#include "zevador_edit/title/look.h"

#include "zevador_edit/title/frame_pass.h"
#include "zevador_edit/title/kept_frame.h"
#include "zevador_edit/title/looks.h"
#include "zevador_edit/title/solo_disc.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace title {

namespace {
using LookFn = QColor (*)(QPainter&, const Frame&);
struct LookEntry { const char* id; LookFn fn; };
// preview_start_rect has its own list of ids: a look added here but not there gets the default
// button rectangle.
const LookEntry kLooks[] = {
    {"emberfall", draw_emberfall}, {"neoncircuit", draw_neoncircuit}, {"driftwood", draw_driftwood},
    {"hollowmoon", draw_hollowmoon}, {"skybound", draw_skybound}, {"playbox", draw_playbox},
    {"redline", draw_redline}, {"terminal", draw_terminal}, {"papercraft", draw_papercraft},
    {"deepsea", draw_deepsea},
};
LookFn find_look(const QString& id) {
  for (const LookEntry& e : kLooks)
    if (id == QLatin1String(e.id)) return e.fn;
  return nullptr;
}
}  // namespace

// The lower bound holds up to a width of about 538 and the upper from about 1154; a width of 1000
// gives 52.
double big_for(double W) { return std::clamp(0.052 * W, 28.0, 60.0); }

QRectF preview_start_rect(const QString& id, double W, double H) {
  if (id == u"emberfall") return {W / 2 - 160, H - 214, 320, 44};
  if (id == u"neoncircuit") return {W / 2 - 180, 0.58 * H, 360, 46};
  // Margin and width shrink on narrow canvases: at W 500 the button starts at x 30 and is 200
  // wide, not 56 and 230.
  if (id == u"driftwood") return {std::min(56.0, 0.06 * W), H - 158, std::min(230.0, 0.4 * W), 46};
  if (id == u"hollowmoon") return {W / 2 - 210, H - 92, 420, 40};
  if (id == u"skybound") return {W / 2 - 56, H - 252, 112, 112};
  if (id == u"playbox") return {W / 2 - 140, 0.6 * H, 280, 56};
  if (id == u"redline") return {0.09 * W, 0.64 * H, 250, 48};
  if (id == u"terminal") return {0.09 * W, 0.62 * H, 260, 40};
  if (id == u"deepsea") return {W / 2 - 125, 0.62 * H, 250, 50};
  return {W / 2 - 130, 0.68 * H, 260, 48};  // papercraft and any other id
}

// Half-open, so a point on the edge shared by two adjoining rectangles belongs to just one of
// them.
bool inside(const QRectF& r, double x, double y) {
  return x >= r.x() && y >= r.y() && x < r.x() + r.width() && y < r.y() + r.height();
}

Frame make_frame(const QString& id, double W, double H, double t, const QColor& accent, const Texts& texts) {
  Frame f;
  f.W = W;
  f.H = H;
  f.t = t;
  f.A = accent;
  // Kept::same compares neither big nor B, which holds only while both follow from the id and
  // size, as they do here.
  f.big = big_for(W);
  f.B = preview_start_rect(id, W, H);
  f.txt = texts;
  return f;
}

bool is_look(const QString& id) { return find_look(id) != nullptr; }

QColor draw_look(QPainter& p, const QString& id, const Frame& f) {
  LookFn fn = find_look(id);
  if (!fn || f.W <= 0 || f.H <= 0) return rgba(1, 1, 1, 0.35);
  p.save();
  const QColor ink = fn(p, f);
  p.restore();
  return ink;
}

// Must not go through draw_preview: draw_kept calls this while making and mending its images and
// would be entered again.
void draw_preview_afresh(QPainter& p, const QString& id, const Frame& f) {
  const QColor ink = draw_look(p, id, f);
  text(p, QStringLiteral("MADE WITH RO ZODARO  "), 0, f.H - 12, 9, ink, Align::Right, f.W);
}

void draw_preview(QPainter& p, const QString& id, const Frame& f) {
  if (!draw_kept(p, id, f)) draw_preview_afresh(p, id, f);
}

QColor hex(const char* rrggbb) { return QColor(QStringLiteral("#") + QLatin1String(rrggbb)); }
QColor blend(const QColor& c1, const QColor& c2, double k) {
  auto mix = [k](float a, float b) { return double(a) + (double(b) - double(a)) * k; };
  return rgba(mix(c1.redF(), c2.redF()), mix(c1.greenF(), c2.greenF()), mix(c1.blueF(), c2.blueF()),
              mix(c1.alphaF(), c2.alphaF()));
}
// floor, unlike a truncating remainder, wraps negative values upward for a positive b: pmod(-3,
// 10) is -3 + 10 = 7.
double pmod(double a, double b) { return a - b * std::floor(a / b); }
// The product is 64-bit so a large i cannot overflow int, and m of 0 or less gives 0 instead of
// dividing by it. For i 3 and m 10: 322 % 10 = 2.
int _pr(int i, int m) { return m > 0 ? int((97LL * i + 31) % m) : 0; }

namespace {
// Length in UTF-16 units of the code point at i: a surrogate pair counts as one character.
int unit_len(const QString& s, int i) {
  return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
}
bool is_mark_at(const QString& s, int i) {
  const char32_t cp = unit_len(s, i) == 2 ? QChar::surrogateToUcs4(s[i], s[i + 1]) : s[i].unicode();
  const auto cat = QChar::category(cp);
  return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing;
}
}  // namespace

QString _spaced(const QString& s) {
  QString out;
  out.reserve(s.size() * 2);
  for (int i = 0; i < s.size();) {
    const int n = unit_len(s, i);
    out += s.mid(i, n);
    i += n;
    // Combining marks stay on their base letter rather than landing on a space.
    if (i < s.size() && is_mark_at(s, i)) continue;
    out += u' ';
  }
  // Drops the space after the last character, along with any at the ends of s. A space inside s
  // gets its own space too, so "A B" comes out with three between the letters.
  return out.trimmed();
}

QColor _grad_at(const Stops& stops, double p) {
  if (stops.empty()) return Qt::transparent;
  const auto* prev = &stops.front();
  for (const auto& s : stops) {
    if (s.first >= p) {
      const double span = s.first - prev->first;
      // The span is zero when p is at or before the first stop, where prev is that same stop; k 1
      // then gives its colour. Between stops at 0.5 and 1, p 0.75 gives k 0.5.
      const double k = span <= 0 ? 1.0 : std::clamp((p - prev->first) / span, 0.0, 1.0);
      return blend(prev->second, s.second, k);
    }
    prev = &s;
  }
  return stops.back().second;
}

void _sgrad(QPainter& p, const Frame& f, const Stops& stops) {
  // Each band reaches into the next, which paints over the excess, so rounding leaves no gaps: at
  // H 720 bands start 20 apart and are 21 high. Dividing by 35 puts the last band exactly on
  // position 1.
  const double h = std::ceil(f.H / 36) + 1;
  for (int i = 0; i < 36; ++i) rect(p, QRectF(0, f.H * i / 36, f.W, h), _grad_at(stops, i / 35.0));
}

void _scanlines(QPainter& p, const Frame& f, double a) {
  const QColor c = rgba(0, 0, 0, a);
  const int w = int(std::ceil(f.W));
  for (int y = 0; y < f.H; y += 4) {
    // Each bar is a shape of its own, so its box covers two rows rather than the whole canvas.
    const QRect bar(0, y, w, 2);
    pass::shape(p, [&] { return QRectF(bar); }, [&] { p.fillRect(bar, c); });
  }
}

void disc(QPainter& p, QPointF c, double r, const QColor& col) {
  if (r <= 0) return;
  pass::shape(p, [&] { return pass::padded(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); }, [&] {
    if (solo_disc(p, c, r, col)) return;
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, r, r);
  });
}

// Axis-aligned lines are plain rectangles, which fill many times faster than Qt strokes them.
void line(QPainter& p, QPointF a, QPointF b, double width, const QColor& col) {
  const QPointF d = b - a;
  if (width <= 0 || d.isNull()) return;
  const double h = width / 2;
  pass::shape(p, [&] { return pass::padded(QRectF(a, b), h + 1.5); }, [&] {
    // The rectangle is centred on the line: at y 10 with width 2 it fills from 9 to 11.
    if (d.y() == 0) return p.fillRect(QRectF(std::min(a.x(), b.x()), a.y() - h, std::abs(d.x()), width), col);
    if (d.x() == 0) return p.fillRect(QRectF(a.x() - h, std::min(a.y(), b.y()), width, std::abs(d.y())), col);
    QPen pen(col, width);
    // Flat caps end a slanted line at its points, as the filled rectangles above do.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
  });
}

void rect(QPainter& p, const QRectF& r, const QColor& col) {
  pass::shape(p, [&] { return pass::padded(r); }, [&] { p.fillRect(r, col); });
}

void outline_bars(QPainter& p, const QRectF& r, double width, const QColor& col) {
  if (r.width() < width || r.height() < width) return;  // a frame inside out has nothing to show
  const double h = width / 2;
  pass::shape(p, [&] { return pass::padded(r, h + 1.5); }, [&] {
    p.fillRect(QRectF(r.x() - h, r.y() - h, r.width() + width, width), col);
    p.fillRect(QRectF(r.x() - h, r.bottom() - h, r.width() + width, width), col);
    // The side bars fit between the top and bottom ones, so a translucent colour is not laid twice
    // at the corners. For a height of 50 from y 0 and width 4, they run from 2 to 48.
    p.fillRect(QRectF(r.x() - h, r.y() + h, width, r.height() - width), col);
    p.fillRect(QRectF(r.right() - h, r.y() + h, width, r.height() - width), col);
  });
}

namespace {
QRectF bounds_of(const QPointF* pts, size_t n) {
  // Reads the first point unasked, so n must be at least 1; quad passes 4 and polyline returns
  // early below 2.
  double l = pts[0].x(), r = l, t = pts[0].y(), b = t;
  for (size_t i = 1; i < n; ++i) {
    l = std::min(l, pts[i].x()), r = std::max(r, pts[i].x());
    t = std::min(t, pts[i].y()), b = std::max(b, pts[i].y());
  }
  return QRectF(QPointF(l, t), QPointF(r, b));
}
}  // namespace

void quad(QPainter& p, QPointF a, QPointF b, QPointF c, QPointF d, const QColor& col) {
  const QPointF pts[4] = {a, b, c, d};
  pass::shape(p, [&] { return pass::padded(bounds_of(pts, 4)); }, [&] {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(pts, 4);
  });
}

void polyline(QPainter& p, const std::vector<QPointF>& pts, double width, const QColor& col) {
  if (pts.size() < 2) return;
  pass::shape(p, [&] { return pass::padded(bounds_of(pts.data(), pts.size()), width / 2 + 1.5); }, [&] {
    QPen pen(col, width);
    // A mitred join can reach far beyond half the width at a sharp corner, outside the box given
    // to the pass; a round one cannot.
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pts.data(), int(pts.size()));
  });
}

void rounded(QPainter& p, const QRectF& r, double radius, const QColor& fill, double border_w, const QColor& border) {
  pass::shape(p, [&] { return pass::padded(r, std::max(border_w, 0.0) / 2 + 1.5); }, [&] {
    if (border_w > 0) {
      p.setPen(QPen(border, border_w));
    } else {
      p.setPen(Qt::NoPen);
    }
    p.setBrush(fill);
    // A radius over half the shorter side is cut to it: a 200 by 40 box asked for 30 gets 20,
    // fully round ends.
    const double rr = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    p.drawRoundedRect(r, rr, rr);
  });
}

QRectF scaled_about_centre(const QRectF& r, double k) {
  // The centre stays put: 100 by 40 at k 1.1 becomes 110 by 44, starting 5 further left and 2
  // higher.
  const QPointF c = r.center();
  return {c.x() - k * r.width() / 2, c.y() - k * r.height() / 2, k * r.width(), k * r.height()};
}

// Remembers the hint it found, so nested uses unwind correctly. It holds a reference, so the
// painter must outlive it.
Aliased::Aliased(QPainter& p) : p_(p), was_(p.testRenderHint(QPainter::Antialiasing)) {
  p_.setRenderHint(QPainter::Antialiasing, false);
}
Aliased::~Aliased() { p_.setRenderHint(QPainter::Antialiasing, was_); }

}  // namespace title
