#pragma once
// Still, translucent parts of a look (thin diagonal lines above all) cost far more to fill each frame
// than to blend from an image filled once: Qt hands their many small spans to its thread pool.
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>

namespace title {

/// Whether p is a raster painter whose transform only shifts: images then land on whole pixels.
bool shifts_only(const QPainter& p);
/// Paints draw, clipped to area, from an image kept under key; draws directly when the painter
/// scales or the area is too large to keep. key must name everything draw depends on.
void kept_layer(QPainter& p, const QString& key, const QRect& area, const std::function<void(QPainter&)>& draw);

}  // namespace title
