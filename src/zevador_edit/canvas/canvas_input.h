#pragma once
#include <QSizeF>

class EditorModel;
class QEvent;

namespace canvas {
/// Pointer and key events over a level canvas of that size, in BUILD and BUY.
void _canvas_input(EditorModel& m, QEvent* e, QSizeF canvas);
}  // namespace canvas
