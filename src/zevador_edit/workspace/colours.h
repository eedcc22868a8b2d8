#pragma once
// The editor's colours.
#include "widgets/colours.h"

#include <QColor>

namespace ec {
using lc::rgbaf;
inline const QColor BG = rgbaf(0.031, 0.024, 0.059, 1);
inline const QColor BAR = rgbaf(0.055, 0.04, 0.118, 1);
inline const QColor CARD = rgbaf(0.072, 0.055, 0.16, 0.98);
inline const QColor CARD_2 = rgbaf(0.105, 0.082, 0.22, 0.98);
inline const QColor TILE_BG = rgbaf(0.055, 0.04, 0.118, 1);
inline const QColor LINE = rgbaf(0.61, 0.53, 1.0, 0.2);
inline const QColor CREAM = rgbaf(0.94, 0.92, 1.0, 1);
inline const QColor SOFT = rgbaf(0.78, 0.74, 0.91, 1);
inline const QColor MUTED = rgbaf(0.6, 0.56, 0.75, 1);
inline const QColor GREEN = rgbaf(0.0, 1.0, 0.52, 1);
inline const QColor CYAN = rgbaf(0.27, 0.89, 1.0, 1);
inline const QColor GOLD = rgbaf(1.0, 0.82, 0.4, 1);
inline const QColor RED = rgbaf(1.0, 0.42, 0.42, 1);
inline const QColor DARK_INK = rgbaf(0.04, 0.025, 0.09, 1);
}  // namespace ec
