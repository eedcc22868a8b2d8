#pragma once
// A translucent disc of more than a few rows is a fill Qt's raster engine hands to its thread pool,
// which costs more than the fill on a busy or pinned core. Filled in Source mode into a stamp and
// blended from it, the same disc stays on this thread with the same pixels (each pixel gets the
// colour at its coverage, then the usual blend over the canvas, as the direct fill computes it).
#include <QColor>
#include <QPainter>
#include <QPointF>

namespace title {

/// Draws the disc from a stamp and returns true on a raster painter that only shifts by whole
/// pixels; returns false, drawing nothing, otherwise or when the disc is opaque or small.
bool solo_disc(QPainter& p, QPointF c, double r, const QColor& col);

}  // namespace title
