#pragma once
class Editor;
class QEvent;

/// Pointer and key events over the level canvas in BUILD and BUY.
void _canvas_input(Editor& ed, QEvent* e);
