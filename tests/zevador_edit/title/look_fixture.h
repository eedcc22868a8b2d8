#pragma once
// Renders a look as the preview does and compares images, for the look tests.
#include "zevador_edit/title/look.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <ostream>

namespace look_test {

inline const QColor kBackground(8, 6, 15);  // the editor background, as an 8-bit image holds it

/// One preview frame of look at W x H and time t.
inline QImage render(const char* look, int W, int H, double t, const title::Texts& txt = {},
                     const QColor& accent = QColor(0xe8, 0xa3, 0x3c)) {
  QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
  img.fill(kBackground);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  title::draw_preview(p, QString::fromLatin1(look), title::make_frame(QString::fromLatin1(look), W, H, t, accent, txt));
  return img;
}

/// Whether two colours match channel by channel within tol (out of 255).
inline bool near(const QColor& a, const QColor& b, int tol = 2) {
  return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
         std::abs(a.blue() - b.blue()) <= tol;
}

/// The opaque colour of top (with its alpha) laid over bottom.
inline QColor over(const QColor& bottom, const QColor& top) {
  const double a = top.alphaF();
  auto mix = [a](double b, double t) { return b + (t - b) * a; };
  return QColor::fromRgbF(float(mix(bottom.redF(), top.redF())), float(mix(bottom.greenF(), top.greenF())),
                          float(mix(bottom.blueF(), top.blueF())));
}

/// The bounding box of pixels that differ between a and b (empty when none do).
inline QRect diff_box(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

/// Cap height of the default font at a pixel size.
inline double cap_height(int size) { return QFontMetricsF(title::font_px(size)).capHeight(); }

/// A look's start-button rectangle at a canvas size.
struct RectCase { int W, H; QRectF want; };
inline void PrintTo(const RectCase& c, std::ostream* os) { *os << c.W << "x" << c.H; }

/// Which input a text case changes.
enum class Vary { Eyebrow, Title, Subtitle, Start };

inline title::Texts with(Vary v, const QString& s) {
  title::Texts t;
  (v == Vary::Eyebrow ? t.eyebrow : v == Vary::Title ? t.title : v == Vary::Subtitle ? t.subtitle : t.start_label) = s;
  return t;
}

/// A text's placement: rendered "HIH" against an empty text, the difference is the text's ink. A
/// baseline of 0 means the text must not show at all; NAN skips a check.
struct TextCase {
  const char* what;
  int W, H;
  double t;
  Vary vary;
  double baseline;    // y of the ink's bottom edge
  int size;           // font size in pixels, checked through the ink's cap height (0: not checked)
  double centre_x;    // x of the ink's centre
  double left = NAN;  // x where a left-aligned text starts
  double extra_h = 0; // ink below the text's own, from a shadow drawn lower
};

inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what << " at " << c.W << "x" << c.H; }

/// Checks one text case against look.
inline void check_text(const char* look, const TextCase& c) {
  const QImage with_text = render(look, c.W, c.H, c.t, with(c.vary, QStringLiteral("HIH")));
  const QImage without = render(look, c.W, c.H, c.t, with(c.vary, QString()));
  const QRect box = diff_box(with_text, without);
  if (c.baseline == 0) {
    EXPECT_TRUE(box.isEmpty()) << c.what << " shows: " << box.x() << "," << box.y();
    return;
  }
  ASSERT_FALSE(box.isEmpty()) << c.what << " is not drawn";
  if (!std::isnan(c.baseline)) {
    EXPECT_NEAR(box.bottom() + 1, c.baseline, 1.5) << c.what;
  }
  if (c.size > 0) {
    EXPECT_NEAR(box.height(), cap_height(c.size) + c.extra_h, 1.5) << c.what;
  }
  if (!std::isnan(c.centre_x)) {
    EXPECT_NEAR((box.left() + box.right() + 1) / 2.0, c.centre_x, 1.5) << c.what;
  }
  if (!std::isnan(c.left)) {
    const double bearing = QFontMetricsF(title::font_px(c.size)).leftBearing(u'H');
    EXPECT_NEAR(box.left(), c.left + bearing, 1.5) << c.what;
  }
}

/// A shape's colour at a point of one frame.
struct PixelCase {
  const char* what;
  int W, H;
  double t;
  int x, y;
  QColor want;
  int tol = 2;
};

inline void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.what; }

inline void check_pixel(const char* look, const PixelCase& c) {
  const QColor got = render(look, c.W, c.H, c.t).pixelColor(c.x, c.y);
  EXPECT_TRUE(near(got, c.want, c.tol)) << c.what << ": got " << qPrintable(got.name()) << " want "
                                        << qPrintable(c.want.name());
}

/// Whether the region changes when only the accent changes.
inline bool accent_shows(const char* look, int W, int H, double t, const QRect& region) {
  const QImage a = render(look, W, H, t, {}, QColor(0xff, 0x00, 0x00));
  const QImage b = render(look, W, H, t, {}, QColor(0x00, 0x00, 0xff));
  return a.copy(region) != b.copy(region);
}

}  // namespace look_test
