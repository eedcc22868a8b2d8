#include "zevador_edit/canvas/map_hook.h"

#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QPainter>

namespace {
QSizeF canvas_size(const Editor& ed) { return ed.map_view ? QSizeF(ed.map_view->size()) : QSizeF(); }
}  // namespace

void _draw_map(Editor& ed, QPainter& p) {
  if (!ed.doc._has_map()) {
    ed._draw_empty(p, QStringLiteral("No level yet"),
                   QStringLiteral("Pick a ready-made level under LEVELS below, or start with a blank canvas."));
    return;
  }
  if (!ed.textures) return;
  const QSizeF size = canvas_size(ed);
  paint_map(p, build_scene(ed.doc, ed.canvas, ec::GREEN), *ed.textures, size, QRectF(QPointF(0, 0), size));
}

PickResult _pick(Editor& ed, QPointF pos) {
  if (!ed.doc._has_map()) return {};
  return _pick(projection_of(ed.doc), map_size(ed.doc._map()), canvas_size(ed), ed.canvas.cam, ed.canvas.zoom, pos);
}

const Json& _sel_entity(Editor& ed) { return _sel_entity(ed.doc._map(), ed.canvas.sel); }

QPointF _sel_anchor(Editor& ed) { return _sel_anchor(ed.doc._map(), ed.canvas.sel); }
