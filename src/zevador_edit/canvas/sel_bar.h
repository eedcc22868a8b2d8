#pragma once
#include <QSizeF>

class EditorModel;
class QFrame;
class QWidget;

namespace canvas {
/// Makes the floating selection bar inside the canvas, hidden and empty, once per editor.
QFrame* _build_sel_bar(QWidget* canvas);
/// Rebuilds the bar's buttons for the current selection; hides it without one or during a drag.
void _refresh_sel_bar(EditorModel& m, QFrame* bar, QSizeF canvas);
/// Places the bar centred 8 pixels above the selected thing, or hides it; whenever the view may have moved.
void _position_sel_bar(const EditorModel& m, QFrame* bar, QSizeF canvas);
}  // namespace canvas
