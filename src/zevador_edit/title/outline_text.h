#pragma once
// Titles above the raster engine's glyph-cache limit (64 px) are drawn from their outlines. Filled as one
// canvas-wide path that costs about 1.5 ms a line; glyph by glyph, a fifth; on a raster painter that only
// shifts, a line is filled once into a kept image and blended from it, a thirtieth.
#include <QColor>
#include <QPainter>
#include <QString>

namespace title {

/// Draws s at pixel size with its baseline starting at (x, y) when size is above the glyph-cache
/// limit and s is of title length; returns false (drawing nothing) otherwise.
bool draw_outlined(QPainter& p, const QString& s, double x, double y, double size, const QColor& col);

}  // namespace title
