#include "zevador_edit/canvas/canvas_edits.h"

#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/canvas/canvas_run.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/edits_group.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/save/recovery_store.h"

namespace canvas {
QString too_large_text() {
  return QStringLiteral("Not changed: this level is too large to fill in up to there, the game would pass "
                        "the 8 MB a save can hold.");
}

// A short level grows only as far as the save body has room for.
bool run_edit(EditorModel& m, EditKind kind, int gesture, const std::function<bool(edits::EditTarget)>& op) {
  if (!m.doc._has_map()) return false;
  Json& map = m.doc._map();
  const int64_t rev_before = m.doc.revision();
  MapChange rec;
  edits::EditTarget t{map, m.canvas.sel, &rec, m.doc.default_tile.toStdString(), [&m] { return m.save_room(); }};
  const bool done = op(t);
  if (rec.out_of_room) {
    // Part of a many-cell edit (a fill) may have landed before the room ran out: all or nothing.
    undo_change(map, rec);
    m._set_status(too_large_text());
    return false;
  }
  if (!done) {
    // Lists padded for an edit that then found nothing to change (the same tile, no room to move):
    // taken back, as nothing else would ever mark the level changed or undo them.
    if (!rec.empty()) undo_change(map, rec);
    return false;
  }
  const bool entities = rec.entities_changed, runs = !rec.runs.empty();
  const int64_t growth = rec.text_growth;
  if (rec.empty())
    m.doc.touch_level(map);
  else
    m.history.record(m.doc.level_key(map), std::move(rec), kind, gesture);  // its callback marks the game changed
  // Runs (a fill's cells) and entities are not counted: the size is counted anew when next asked.
  m.body_grew(rev_before, entities || runs ? std::nullopt : std::optional<int64_t>(growth));
  return true;
}

void after_edit(EditorModel& m, bool sel_changed) {
  m._refresh_status();
  m.note(sel_changed ? Aspect::Level | Aspect::Selection : Aspects(Aspect::Level));
}

namespace {

// An edit of the selection from the rail, the bar or a key, as one undo step.
bool sel_edit(EditorModel& m, EditKind kind, bool (*op)(edits::EditTarget), bool sel_changes) {
  if (!run_edit(m, kind, 0, op)) return false;
  after_edit(m, sel_changes);
  return true;
}

// After undo or redo the selection may name a thing that is gone (an undone placement, a moved object).
void after_history(EditorModel& m) {
  m.canvas.sel = still_there(m.doc._map(), m.canvas.sel);
  // Taken back to the game as it was last saved: there is nothing left to recover.
  if (!m.doc.dirty() && m.recovery()) m.recovery()->clear();
  after_edit(m, true);
}
}  // namespace

bool _apply(EditorModel& m, int x, int y, int gesture) {
  const Json tool = m.canvas.tool;  // the edit may not change the tool, but keep it steady anyway
  const bool had_sel = !m.canvas.sel.empty();
  const Tool& t = tool_for(tool);
  if (!run_edit(m, EditKind::stroke, gesture, [&](edits::EditTarget e) { return t.apply(e, tool, x, y); })) return false;
  after_edit(m, had_sel != !m.canvas.sel.empty());
  return true;
}

bool _place_entity(EditorModel& m, const PickResult& at) {
  const Json person = jr::object(m.canvas.tool, "person");
  edits::Placed placed;
  run_edit(m, EditKind::place, 0, [&](edits::EditTarget t) {
    placed = edits::place_person(t, person, at, m.canvas.snap_on);
    return placed.done;
  });
  if (!placed.done) return false;
  if (placed.tool_to_move) arm_tool(m, move_tool_record(), Selection::Keep);
  after_edit(m, true);
  return true;
}

bool _move_sel(EditorModel& m, const PickResult& at, int gesture) {
  if (!run_edit(m, EditKind::drag, gesture, [&](edits::EditTarget t) { return edits::move_selection(t, at, m.canvas.snap_on); }))
    return false;
  m.note(Aspect::Level);  // a move leaves the status line as it is
  return true;
}

bool _move_group(EditorModel& m, const PickResult& at, int gesture) {
  const QPoint to(at.x, at.y), by = to - m.canvas._drag_cell;
  if (by.isNull() || !run_edit(m, EditKind::drag, gesture, [&](edits::EditTarget t) {
        return edits::move_group(t, by.x(), by.y());
      }))
    return false;
  m.canvas._drag_cell = to;
  m.note(Aspect::Level);
  return true;
}

bool _rotate_sel(EditorModel& m) { return sel_edit(m, EditKind::rotate, edits::rotate_selected, false); }

bool _delete_sel(EditorModel& m) {
  if (m.canvas.sel.empty()) return false;
  const bool done = run_edit(m, EditKind::remove, 0, [](edits::EditTarget t) { return edits::delete_selected(t); });
  m.canvas.sel = edits::no_selection();  // also a selection whose thing is already gone
  after_edit(m, true);
  return done;
}

bool _dup_sel(EditorModel& m) { return sel_edit(m, EditKind::duplicate, edits::duplicate_selected, true); }

bool _edit_entity(EditorModel& m, const Json& id, const std::function<bool(Json&)>& change) {
  bool changed = false;
  run_edit(m, EditKind::edit, 0, [&](edits::EditTarget t) { return changed = edits::change_entity(t, id, change); });
  if (changed) after_edit(m, false);
  return changed;
}

void undo(EditorModel& m) {
  m.history.undo();
  after_history(m);
}

void redo(EditorModel& m) {
  m.history.redo();
  after_history(m);
}

void arm_tool(EditorModel& m, Json record, Selection sel) {
  m.canvas.tool = std::move(record);
  if (sel == Selection::Empty) m.canvas.sel = edits::no_selection();
  m._refresh_status();
  m.note(Aspect::Tool | Aspect::Selection);
}

void toggle_snap(EditorModel& m) {
  m.canvas.snap_on = !m.canvas.snap_on;
  m._refresh_status();
  m.note(Aspect::Tool);
}

void toggle_grid(EditorModel& m) {
  m.canvas.grid_on = !m.canvas.grid_on;
  m._refresh_status();
  m.note(Aspect::Tool | Aspect::View);
}

void select(EditorModel& m, Json sel) {
  m.canvas.sel = std::move(sel);
  m.note(Aspect::Selection);
}
}  // namespace canvas
