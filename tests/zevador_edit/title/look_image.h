#pragma once
// Draws a title look into an image the way the canvas does, and compares pixel colours.
#include "zevador_edit/title/look.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace title_test {

/// The look drawn with its footer into a W x H image, anti-aliased like the canvas.
inline QImage render(const QString& id, int W, int H, double t, const QColor& accent, const title::Texts& tx = {}) {
  QImage img(std::max(W, 1), std::max(H, 1), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  title::draw_preview(p, id, title::make_frame(id, W, H, t, accent, tx));
  return img;
}

/// The four texts of a title screen, from UTF-8.
inline title::Texts texts_of(const char* title, const char* eyebrow, const char* subtitle, const char* label) {
  title::Texts tx;
  tx.title = QString::fromUtf8(title);
  tx.eyebrow = QString::fromUtf8(eyebrow);
  tx.subtitle = QString::fromUtf8(subtitle);
  tx.start_label = QString::fromUtf8(label);
  return tx;
}

/// The pixel at (x, y), as an opaque colour.
inline QColor at(const QImage& img, double x, double y) { return QColor(img.pixel(int(x), int(y))); }

/// Whether a and b differ by at most tol in every channel of red, green and blue.
inline ::testing::AssertionResult near(const QColor& a, const QColor& b, int tol = 2) {
  if (std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
      std::abs(a.blue() - b.blue()) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.name().toStdString() << " is not " << b.name().toStdString();
}

/// How many pixels of rows [y0, y1) are within tol of colour c in every channel.
inline int count_near(const QImage& img, int y0, int y1, const QColor& c, int tol = 8) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb px = img.pixel(x, y);
      n += std::abs(qRed(px) - c.red()) <= tol && std::abs(qGreen(px) - c.green()) <= tol &&
           std::abs(qBlue(px) - c.blue()) <= tol;
    }
  return n;
}

/// What colour c at alpha a over the opaque background bg looks like.
inline QColor over(const QColor& bg, const QColor& c, double a) {
  return title::blend(bg, c, a).toRgb();
}

}  // namespace title_test
