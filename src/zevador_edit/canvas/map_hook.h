#pragma once
class Editor;
class QPainter;

/// Draws the current level on the canvas (BUILD and BUY), or the "No level yet" notice.
void _draw_map(Editor& ed, QPainter& p);
