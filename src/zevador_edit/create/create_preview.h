#pragma once
class EditorModel;
class QPainter;
class QSizeF;

namespace create {
/// Draws the character preview card on a canvas of that size (CREATE).
void _draw_character_preview(EditorModel& m, QPainter& p, QSizeF canvas);
}  // namespace create
