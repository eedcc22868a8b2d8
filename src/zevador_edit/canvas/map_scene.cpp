/*
 * Gathers what one frame needs into a MapScene, which points to the level's record and the
 * selection instead of copying them, so both must outlive it.
 */
#include "zevador_edit/canvas/map_scene.h"

#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/document/document.h"

MapScene build_scene(const Document& doc, const CanvasState& state, const QColor& accent) {
  MapScene sc;
  sc.map = &doc._map();
  sc.proj = projection_of(doc);
  sc.cam = state.cam;
  sc.zoom = state.zoom;
  sc.grid_on = state.grid_on;
  sc.sel = &state.sel;
  sc.hover_cell = state.hover_cell;
  sc.default_tile = doc.default_tile.toStdString();
  sc.accent = accent;
  return sc;
}
