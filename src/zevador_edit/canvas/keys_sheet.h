#pragma once
// The sheet of the canvas's keys, drawn over the canvas while "?" or F1 has it shown.
#include "zevador_edit/canvas/canvas_keys.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace canvas {
/// Draws the sheet of sections centred on a canvas of that size; returns the panel's rectangle.
QRectF _draw_keys_sheet(QPainter& p, QSizeF canvas, const std::vector<KeySection>& sections);
}  // namespace canvas
