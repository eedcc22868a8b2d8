#pragma once
// The launcher's colours; buttons and fields keep them everywhere, the editor's included.
#include <QColor>

namespace lc {
inline QColor rgbaf(double r, double g, double b, double a = 1) { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); }
inline const QColor BG = rgbaf(0.031, 0.024, 0.059, 1);
inline const QColor CARD = rgbaf(0.08, 0.063, 0.19, 0.92);
inline const QColor LINE = rgbaf(0.61, 0.53, 1.0, 0.16);
inline const QColor INK = rgbaf(0.937, 0.918, 1.0, 1);
inline const QColor SOFT = rgbaf(0.81, 0.78, 0.94, 1);
inline const QColor MUTED = rgbaf(0.616, 0.58, 0.776, 1);
inline const QColor ACC = rgbaf(0.0, 1.0, 0.52, 1);
inline const QColor ACC_DARK = rgbaf(0.043, 0.027, 0.086, 1);
}  // namespace lc

/// A colour as a style-sheet value: rgba(r, g, b, a) with a from 0 to 1.
QString css(const QColor& c);
