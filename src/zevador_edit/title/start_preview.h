#pragma once
#include <QSizeF>

class EditorModel;
class QEvent;
class QPainter;
class QRegion;

namespace title {
/// Draws the title-screen preview on a canvas of that size, at the moment of the preview's clock.
void draw_start_preview(EditorModel& m, QPainter& p, QSizeF canvas);
/// Whether anything in the preview moves with the clock (a still look, or no look, does not).
bool start_preview_moves(const EditorModel& m, QSizeF canvas);
/// Moves the preview's clock on to t (seconds since the start); where the picture changes: where
/// the moving shapes of the frame on screen lie and where those of the frame at t will.
QRegion tick_start_preview(EditorModel& m, QSizeF canvas, double t);
/// Whether a canvas event is a left press inside the start button of the current look and canvas size.
bool start_press_hits(const EditorModel& m, const QEvent* e, QSizeF canvas);
/// Handles a canvas event in the START SCREEN mode (only a left press on the start button counts).
void start_preview_input(EditorModel& m, QEvent* e, QSizeF canvas);
}  // namespace title
