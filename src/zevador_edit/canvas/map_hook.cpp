#include "zevador_edit/canvas/map_hook.h"

#include "zevador_edit/canvas/canvas_hooks.h"
#include "zevador_edit/canvas/canvas_input.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QPainter>

namespace canvas {
void _draw_map(EditorModel& m, QPainter& p, QSizeF canvas) {
  if (!m.doc._has_map()) {
    kit::_draw_empty(p, canvas, QStringLiteral("No level yet"),
                     QStringLiteral("Pick a ready-made level under LEVELS below, or start with a blank canvas."));
    return;
  }
  MapScene scene = build_scene(m.doc, m.canvas, ec::GREEN);
  scene.ghost = tool_for(m.canvas.tool).ghost(m.canvas.tool);
  paint_map(p, scene, *m.textures, canvas, QRectF(QPointF(0, 0), canvas));
}

ModeHooks level_hooks() { return {.draw = _draw_map, .input = _canvas_input}; }
}  // namespace canvas
