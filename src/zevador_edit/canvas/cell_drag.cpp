/*
 * Carries one rectangular drag of cells from press to release in m.canvas._cells. begin_cells puts
 * both corners on the pressed cell, follow_cells moves the second, and finish_cells takes the drag
 * out of the state and acts on its rectangle by purpose. Until then cells_overlay copies the
 * rectangle for drawing. A purpose of None means no drag is under way, and the later calls then do
 * nothing.
 */
#include "zevador_edit/canvas/cell_drag.h"

#include "zevador_edit/canvas/canvas_area.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/edits_group.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/model/editor_model.h"

#include <algorithm>

namespace canvas {
namespace {
// Clamps to the nearest cell, so on a level 10 wide a pointer at x 14 gives 9; the inner max keeps
// the clamp's bounds in order when the level has no cells.
QPoint held_on_level(const EditorModel& m, const PickResult& at) {
  const MapSize s = map_size(m.doc._map());
  return {std::clamp(at.x, 0, std::max(s.w - 1, 0)), std::clamp(at.y, 0, std::max(s.h - 1, 0))};
}

void select_inside(EditorModel& m, const CellDrag& d, const Json& before) {
  // A band that never left the cell of its press is a click on empty ground.
  if (d.from == d.to) return select(m, d.add ? before : Json::object());
  std::vector<Json> items = d.add ? selection_items(before) : std::vector<Json>{};
  for (Json& thing : edits::things_in(m.doc._map(), d.rect())) items.push_back(std::move(thing));
  select(m, selection_of(items));
  m._refresh_status();
}

void mark_region(EditorModel& m, const CellRect& r) {
  m.canvas.region = r.inside(map_size(m.doc._map()));
  say(m, QStringLiteral("Region of %1 × %2 cells · Ctrl+C copies it, Ctrl+X cuts it").arg(m.canvas.region.w()).arg(m.canvas.region.h()));
}
}  // namespace

void begin_cells(EditorModel& m, const PickResult& at, CellDrag::Purpose purpose, bool add) {
  if (!at.ok) return;
  CellDrag& d = m.canvas._cells;
  d = {purpose, QPoint(at.x, at.y), QPoint(at.x, at.y), add};
  if (purpose == CellDrag::Purpose::Region) m.canvas.region = {};
  m.note(Aspect::View);
}

void follow_cells(EditorModel& m, const PickResult& at) {
  CellDrag& d = m.canvas._cells;
  if (!d.on()) return;
  const QPoint to = held_on_level(m, at);
  // Pointer moves within one cell end here, so the view is noted only when the rectangle changes.
  if (to == d.to) return;
  d.to = to;
  m.note(Aspect::View);
}

void finish_cells(EditorModel& m) {
  // The state is emptied before any check, so the drag is over even when there is no map to act
  // on.
  const CellDrag d = std::exchange(m.canvas._cells, CellDrag{});
  if (!d.on() || !m.doc._has_map()) return;
  m.note(Aspect::View);
  const std::string tile = jr::str(m.canvas.tool, "tile");
  switch (d.purpose) {
    case CellDrag::Purpose::Fill: _fill_rect(m, d.rect(), tile); break;
    case CellDrag::Purpose::Clear: _clear_rect(m, d.rect()); break;
    case CellDrag::Purpose::Select: select_inside(m, d, m.canvas.sel); break;
    case CellDrag::Purpose::Region: mark_region(m, d.rect()); break;
    case CellDrag::Purpose::None: break;
  }
}

void cells_overlay(const EditorModel& m, MapOverlay& o, MapOverlay::Box box) {
  if (!m.canvas._cells.on()) return;
  o.box = box;
  o.cells = m.canvas._cells.rect();
}
}  // namespace canvas
