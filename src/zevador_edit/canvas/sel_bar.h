#pragma once
class Editor;
class QWidget;

/// Makes the floating selection bar inside the canvas, once per editor.
void _build_sel_bar(Editor& ed, QWidget* canvas);
/// Rebuilds the bar's buttons for the current selection.
void _refresh_sel_bar(Editor& ed);
/// Places the bar by the selected thing, every frame.
void _position_sel_bar(Editor& ed);
