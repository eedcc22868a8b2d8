/*
 * Runs the edits that touch many cells and reports them in the status line. Each passes run_edit a
 * lambda that does the work and returns whether anything changed; after a change, after_edit runs
 * and then the status text is set. had_sel is read before run_edit, so after_edit learns whether
 * there was a selection before the edit. The functions return true only when the level was
 * changed.
 */
#include "zevador_edit/canvas/canvas_area.h"

#include "zevador_edit/canvas/canvas_run.h"
#include "zevador_edit/canvas/edits_area.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/inspector_texts.h"

namespace canvas {
namespace {
QString cells_text(int n) { return n == 1 ? QStringLiteral("1 cell") : QString::number(n) + QStringLiteral(" cells"); }
QString things_text(int n) { return n == 1 ? QStringLiteral("1 thing") : QString::number(n) + QStringLiteral(" things"); }
}  // namespace

QString ground_name(const EditorModel& m, const std::string& id) {
  return display_name(jr::object(jr::object(m.doc.palette, "ground"), id), QString::fromStdString(id));
}

// The status line adds its own unsaved ending.
void say(EditorModel& m, const QString& text) { m._set_status(text); }

bool _fill(EditorModel& m, int x, int y, const std::string& tile) {
  // The lambda leaves its results in changed and refused, because a plain false could not tell a
  // fill without room from one with nothing to do.
  int changed = 0;
  const bool had_sel = !m.canvas.sel.empty();
  bool refused = false;
  run_edit(m, EditKind::fill, 0, [&](edits::EditTarget t) {
    changed = edits::fill_ground(t, tile, x, y);
    // rec may be null, so it is tested before out_of_room is read.
    refused = t.rec && t.rec->out_of_room;
    return changed > 0;
  });
  if (refused) return false;  // past what a save can hold: nothing filled, and the status says so
  if (changed == 0) {
    // Outside the level nothing is said; on it, the area already has that ground.
    if (m.doc._has_map() && map_size(m.doc._map()).drawable() && x >= 0 && y >= 0 &&
        x < map_size(m.doc._map()).w && y < map_size(m.doc._map()).h)
      say(m, QStringLiteral("That area is already ") + ground_name(m, tile) + QStringLiteral("."));
    return false;
  }
  after_edit(m, had_sel);
  say(m, QStringLiteral("Filled ") + cells_text(changed) + QStringLiteral(" with ") + ground_name(m, tile) + QLatin1Char('.'));
  return true;
}

bool _fill_rect(EditorModel& m, const CellRect& r, const std::string& tile) {
  int painted = 0;
  const bool had_sel = !m.canvas.sel.empty();
  // The assignment keeps the count for the status text and also decides the result: 0 cells
  // painted means false, and no text is set here.
  if (!run_edit(m, EditKind::rectangle, 0, [&](edits::EditTarget t) { return (painted = edits::fill_rect(t, tile, r)) > 0; }))
    return false;
  after_edit(m, had_sel);
  say(m, QStringLiteral("Painted ") + cells_text(painted) + QStringLiteral(" with ") + ground_name(m, tile) + QLatin1Char('.'));
  return true;
}

bool _clear_rect(EditorModel& m, const CellRect& r) {
  int removed = 0;
  const bool had_sel = !m.canvas.sel.empty();
  // The count is reported as things, not cells. When it is 0 the function returns false without a
  // text of its own.
  if (!run_edit(m, EditKind::rectangle, 0, [&](edits::EditTarget t) { return (removed = edits::clear_rect(t, r)) > 0; }))
    return false;
  after_edit(m, had_sel);
  say(m, QStringLiteral("Bulldozed ") + things_text(removed) + QLatin1Char('.'));
  return true;
}
}  // namespace canvas
