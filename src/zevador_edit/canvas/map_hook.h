#pragma once
// The level canvas of the editing modes: what it draws.
#include <QSizeF>

class EditorModel;
class QPainter;

namespace canvas {
/// Draws the current level on a canvas of that size, or the "No level yet" notice.
void _draw_map(EditorModel& m, QPainter& p, QSizeF canvas);
}  // namespace canvas
