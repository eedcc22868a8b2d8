#pragma once
// Colours from reals from 0 to 1, as the written behaviour gives them: what the title looks, the
// launcher and the editor share. Header only; its users link Qt Gui.
#include <QColor>

namespace colour {
/// Colour from red, green, blue and alpha reals 0..1.
inline QColor rgba(double r, double g, double b, double a = 1.0) {
  return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
/// c with alpha a, held within 0..1.
inline QColor with_alpha(QColor c, double a) {
  c.setAlphaF(float(a < 0 ? 0 : a > 1 ? 1 : a));
  return c;
}
}  // namespace colour
