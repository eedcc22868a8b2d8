#pragma once
#include <QSizeF>

class EditorModel;
class QEvent;
class QPainter;

namespace title {
/// Draws the animated title-screen preview on a canvas of that size.
void draw_start_preview(EditorModel& m, QPainter& p, QSizeF canvas);
/// Whether a canvas event is a left press inside the start button of the current look and canvas size.
bool start_press_hits(const EditorModel& m, const QEvent* e, QSizeF canvas);
/// Handles a canvas event in the START SCREEN mode (only a left press on the start button counts).
void start_preview_input(EditorModel& m, QEvent* e, QSizeF canvas);
}  // namespace title
