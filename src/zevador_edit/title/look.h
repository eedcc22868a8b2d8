#pragma once
// What every title-screen look shares: its inputs, the start-button rectangle and the drawing
// primitives the looks are told in. Widget-free: tests, benchmarks and the canvas call it alike.
#include "common/colour.h"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

namespace title {

/// The texts a look shows, already defaulted (see preview inputs).
struct Texts {
  QString title = QStringLiteral("My game");
  QString eyebrow = QStringLiteral("A new adventure");
  QString subtitle;
  QString start_label = QStringLiteral("Start");
  bool operator==(const Texts&) const = default;
};

/// Everything one frame of a look reads.
struct Frame {
  double W = 0, H = 0;  // canvas size
  double t = 0;         // clock in seconds
  QColor A;             // accent
  double big = 28;      // title scale
  QRectF B;             // start-button rectangle
  Texts txt;
  bool operator==(const Frame&) const = default;
};

/// The title scale: 0.052 W clamped to [28, 60].
double big_for(double W);
/// The start-button rectangle of a look at a canvas size (unknown ids get the default).
QRectF preview_start_rect(const QString& look_id, double W, double H);
/// Whether (x, y) lies inside r: left and top edges inside, right and bottom outside.
bool inside(const QRectF& r, double x, double y);
/// A frame with big and B computed for the look at that size.
Frame make_frame(const QString& look_id, double W, double H, double t, const QColor& accent, const Texts& texts);

/// Draws look_id and returns its footer ink; an unknown id draws nothing and gives (1,1,1,0.35).
QColor draw_look(QPainter& p, const QString& look_id, const Frame& f);
/// Draws the look then the footer "MADE WITH RO ZODARO  ", from kept images where the painter allows.
void draw_preview(QPainter& p, const QString& look_id, const Frame& f);
/// The same picture drawn shape by shape, keeping nothing between frames.
void draw_preview_afresh(QPainter& p, const QString& look_id, const Frame& f);
/// Whether look_id is one of the ten looks.
bool is_look(const QString& look_id);

// ---- drawing primitives ----

/// Opaque colour from six hex digits ("ffd9a0").
QColor hex(const char* rrggbb);
using colour::rgba;
using colour::with_alpha;
/// Channel-wise blend of c1 toward c2 by k.
QColor blend(const QColor& c1, const QColor& c2, double k);
/// a - b * floor(a / b), in [0, b).
double pmod(double a, double b);
/// Scatter: (97 i + 31) mod m.
int _pr(int i, int m);
/// One space after every character, then trimmed ("GO" -> "G O").
QString _spaced(const QString& s);

using Stops = std::vector<std::pair<double, QColor>>;
/// Gradient colour at position p for ascending stops.
QColor _grad_at(const Stops& stops, double p);
/// Paints the whole canvas with 36 overlapping bands of the gradient, top to bottom.
void _sgrad(QPainter& p, const Frame& f, const Stops& stops);
/// Black bars (0, y, W, 2) every 4 pixels at alpha a.
void _scanlines(QPainter& p, const Frame& f, double a = 0.16);

void disc(QPainter& p, QPointF c, double r, const QColor& col);
void line(QPainter& p, QPointF a, QPointF b, double width, const QColor& col);
void rect(QPainter& p, const QRectF& r, const QColor& col);
/// A rectangle's outline of that width, filled as four bars: far cheaper than a stroked pen for canvas-sized frames.
void outline_bars(QPainter& p, const QRectF& r, double width, const QColor& col);
void quad(QPainter& p, QPointF a, QPointF b, QPointF c, QPointF d, const QColor& col);
void polyline(QPainter& p, const std::vector<QPointF>& pts, double width, const QColor& col);
/// Rounded box of radius r, with an optional border (width 0 for none).
void rounded(QPainter& p, const QRectF& r, double radius, const QColor& fill,
             double border_w = 0, const QColor& border = Qt::transparent);

/// r scaled by k about its own centre (a pulsing button).
QRectF scaled_about_centre(const QRectF& r, double k);

/// Anti-aliasing off while it lives: for axis-aligned and faint shapes, where it costs much and shows little.
class Aliased {
 public:
  explicit Aliased(QPainter& p);
  ~Aliased();
  Aliased(const Aliased&) = delete;
  Aliased& operator=(const Aliased&) = delete;

 private:
  QPainter& p_;
  bool was_;
};

enum class Align { Left, Centre, Right };
/// The default font at a pixel size.
QFont font_px(double size);
/// Width of one line of text at a pixel size.
double text_width(const QString& s, double size);
/// One line with its baseline at y: left from x, or centred / right-aligned in span w from x.
void text(QPainter& p, const QString& s, double x, double y, double size, const QColor& col,
          Align align = Align::Left, double w = 0);
/// Word-wrapped text in span w from x, at most 2 lines, first baseline at y.
void wrapped(QPainter& p, const QString& s, double x, double y, double w, double size, const QColor& col,
             Align align = Align::Left, int max_lines = 2);

}  // namespace title
