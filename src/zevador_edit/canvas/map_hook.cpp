/*
 * Draws one frame of the level canvas and supplies the hooks for drawing and input. Without a
 * level it shows a notice and stops. Otherwise it builds a scene, lets the current tool add its
 * ghost and overlay, and paints the map, the overlay and the key sheet, each over the one before.
 */
#include "zevador_edit/canvas/map_hook.h"

#include "zevador_edit/canvas/canvas_hooks.h"
#include "zevador_edit/canvas/canvas_input.h"
#include "zevador_edit/canvas/keys_sheet.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/kit.h"

#include <QPainter>

namespace canvas {
namespace {
// A fill green, a clear red, a selection cyan, a region gold.
QColor ink_of(MapOverlay::Box b) {
  switch (b) {
    case MapOverlay::Box::Clear: return ec::RED;
    case MapOverlay::Box::Select: return ec::CYAN;
    case MapOverlay::Box::Region: return ec::GOLD;
    case MapOverlay::Box::Fill:
    case MapOverlay::Box::None: break;
  }
  return ec::GREEN;
}
}  // namespace

void _draw_map(EditorModel& m, QPainter& p, QSizeF canvas) {
  if (!m.doc._has_map()) {
    kit::_draw_empty(p, canvas, QStringLiteral("No level yet"),
                     QStringLiteral("Pick a ready-made level under LEVELS below, or start with a blank canvas."));
    return;
  }
  MapScene scene = build_scene(m.doc, m.canvas, ec::GREEN);
  const Tool& tool = tool_for(m.canvas.tool);
  // Set before paint_map, which draws the ghost as part of the map.
  scene.ghost = tool.ghost(m.canvas.tool);
  paint_map(p, scene, *m.textures, canvas, QRectF(QPointF(0, 0), canvas));
  MapOverlay overlay;
  tool.overlay(m, overlay);
  // Follows the tool's call because the ink depends on the box chosen there; it replaces any ink
  // the tool set.
  overlay.ink = ink_of(overlay.box);
  paint_overlay(p, scene, *m.textures, canvas, overlay);
  if (m.canvas.keys_shown) _draw_keys_sheet(p, canvas, key_sheet());
}

ModeHooks level_hooks() { return {.draw = _draw_map, .input = _canvas_input}; }
}  // namespace canvas
