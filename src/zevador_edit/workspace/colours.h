/*
 * Holds the palette the editor's widgets share, with red, green, blue and alpha given from 0 to 1.
 * Being inline, each colour is one object across the program.
 */
#pragma once
// The editor's colours.
#include "widgets/colours.h"

#include <QColor>

namespace ec {
using lc::rgba;
inline const QColor BG = rgba(0.031, 0.024, 0.059, 1);
inline const QColor BAR = rgba(0.055, 0.04, 0.118, 1);
inline const QColor CARD = rgba(0.072, 0.055, 0.16, 0.98);
inline const QColor CARD_2 = rgba(0.105, 0.082, 0.22, 0.98);
// Equal to BAR but separate, so either can change without the other.
inline const QColor TILE_BG = rgba(0.055, 0.04, 0.118, 1);
inline const QColor LINE = rgba(0.61, 0.53, 1.0, 0.2);
inline const QColor CREAM = rgba(0.94, 0.92, 1.0, 1);
inline const QColor SOFT = rgba(0.78, 0.74, 0.91, 1);
inline const QColor MUTED = rgba(0.6, 0.56, 0.75, 1);
inline const QColor GREEN = rgba(0.0, 1.0, 0.52, 1);
inline const QColor CYAN = rgba(0.27, 0.89, 1.0, 1);
inline const QColor GOLD = rgba(1.0, 0.82, 0.4, 1);
inline const QColor RED = rgba(1.0, 0.42, 0.42, 1);
inline const QColor DARK_INK = rgba(0.04, 0.025, 0.09, 1);
}  // namespace ec
