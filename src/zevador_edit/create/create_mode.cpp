#include "zevador_edit/create/create_mode.h"

#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QPainter>

namespace {
// The creator's controls arrive with the creator; until then the panel stays empty.
void _build_create_controls(Editor&, QVBoxLayout*) {}

// The character preview will stand on this background.
void _draw_character_preview(Editor& ed, QPainter& p) {
  p.fillRect(QRect(QPoint(0, 0), ed.map_view->size()), ec::BG);
}
}  // namespace

ModeHooks create_hooks() { return {.side = _build_create_controls, .draw = _draw_character_preview}; }
