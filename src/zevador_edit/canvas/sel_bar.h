#pragma once
class Editor;
class QWidget;

/// Makes the floating selection bar inside the canvas, hidden and empty, once per editor.
void _build_sel_bar(Editor& ed, QWidget* canvas);
/// Rebuilds the bar's buttons for the current selection; hides it without one or during a drag.
void _refresh_sel_bar(Editor& ed);
/// Places the bar centred 8 pixels above the selected thing, or hides it; whenever the view may have moved.
void _position_sel_bar(Editor& ed);
