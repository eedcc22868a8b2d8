#pragma once
// The launcher's colours; buttons and fields keep them everywhere, the editor's included.
#include "common/colour.h"

#include <QColor>

namespace lc {
using colour::rgba;
inline const QColor BG = rgba(0.031, 0.024, 0.059, 1);
inline const QColor CARD = rgba(0.08, 0.063, 0.19, 0.92);
inline const QColor LINE = rgba(0.61, 0.53, 1.0, 0.16);
inline const QColor INK = rgba(0.937, 0.918, 1.0, 1);
inline const QColor SOFT = rgba(0.81, 0.78, 0.94, 1);
inline const QColor MUTED = rgba(0.616, 0.58, 0.776, 1);
inline const QColor ACC = rgba(0.0, 1.0, 0.52, 1);
inline const QColor ACC_DARK = rgba(0.043, 0.027, 0.086, 1);
}  // namespace lc

/// A colour as a style-sheet value: rgba(r, g, b, a) with a from 0 to 1.
QString css(const QColor& c);
