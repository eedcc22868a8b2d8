#pragma once
// Pixel checks for the look tests, on top of the shared look fixture.
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/look_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace title_test {

/// The look drawn with its footer into a W x H image, anti-aliased like the canvas.
inline QImage render(const QString& id, int W, int H, double t, const QColor& accent, const title::Texts& tx = {}) {
  return look_test::render(id.toLatin1().constData(), std::max(W, 1), std::max(H, 1), t, tx, accent);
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

/// look_test::near, telling both colours when they differ.
inline ::testing::AssertionResult near(const QColor& a, const QColor& b, int tol = 2) {
  if (look_test::near(a, b, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.name().toStdString() << " is not " << b.name().toStdString();
}

/// How many pixels of rows [y0, y1) are within tol of colour c in every channel.
inline int count_near(const QImage& img, int y0, int y1, const QColor& c, int tol = 8) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
    for (int x = 0; x < img.width(); ++x) n += look_test::near(QColor(img.pixel(x, y)), c, tol);
  return n;
}

/// What colour c at alpha a over the opaque background bg looks like.
inline QColor over(const QColor& bg, const QColor& c, double a) { return look_test::over(bg, title::with_alpha(c, a)); }

}  // namespace title_test
