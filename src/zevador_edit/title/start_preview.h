#pragma once
class Editor;
class QEvent;
class QPainter;

namespace title {
/// Draws the animated title-screen preview on the canvas.
void draw_start_preview(Editor& ed, QPainter& p);
/// Whether a canvas event is a left press inside the start button of the current look and canvas size.
bool start_press_hits(const Editor& ed, const QEvent* e);
/// Handles a canvas event in the START SCREEN mode (only a left press on the start button counts).
void start_preview_input(Editor& ed, QEvent* e);
}  // namespace title
