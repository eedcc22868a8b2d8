// Placeholder until the level renderer is wired: the notice without levels, else the background.
#include "zevador_edit/canvas/map_hook.h"

#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QPainter>

void _draw_map(Editor& ed, QPainter& p) {
  if (!ed.doc._has_map()) {
    ed._draw_empty(p, QStringLiteral("No level yet"),
                   QStringLiteral("Pick a ready-made level under LEVELS below, or start with a blank canvas."));
    return;
  }
  p.fillRect(ed.map_view->rect(), ec::BG);
}
