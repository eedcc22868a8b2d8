#include "zevador_edit/canvas/canvas_edits.h"

#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/canvas/sel_bar.h"
#include "zevador_edit/document/map_cells.h"
#include "zevador_edit/workspace/editor.h"

namespace {
// Runs op on the current level and records what it changed as one undo step. An edit that changed
// nothing (painting a cell with its own ground) still counts as done and marks the game changed.
template <class Op>
bool run_edit(Editor& ed, EditKind kind, int gesture, Op op) {
  if (!ed.doc._has_map()) return false;
  Json& map = ed.doc._map();
  const Json id = jr::at(map, "id") ? map["id"] : Json();
  MapChange rec;
  if (!op(EditTarget{map, ed.canvas.sel, &rec, ed.doc.default_tile.toStdString()})) return false;
  if (rec.empty())
    ed.doc.touch();
  else
    ed.history.record(id, std::move(rec), kind, gesture);  // its callback marks the game changed
  return true;
}

void after_edit(Editor& ed, bool sel_changed) {
  ed._refresh_status();
  if (sel_changed) _refresh_sel_bar(ed);
  ed._redraw_canvas();
}

// After undo or redo the selection may name a thing that is gone (an undone placement, a moved object).
void drop_stale_selection(Editor& ed) {
  const Json& sel = ed.canvas.sel;
  if (sel.empty()) return;
  const Json& map = ed.doc._map();
  const bool object = jr::str(sel, "kind") == "object";
  const MapSize s = map_size(map);
  const int64_t i = jr::whole(sel, "index", -1);
  const bool there = object ? (i >= 0 && i < s.cells() && cell_object(map, int(i))) : !_sel_entity(ed).empty();
  if (!there) ed.canvas.sel = Json::object();
}

// An edit of the selection from the rail, the bar or a key, as one undo step.
bool sel_edit(Editor& ed, EditKind kind, bool (*op)(EditTarget), bool sel_changes) {
  if (!run_edit(ed, kind, 0, op)) return false;
  after_edit(ed, sel_changes);
  return true;
}

void after_history(Editor& ed) {
  drop_stale_selection(ed);
  after_edit(ed, true);
}
}  // namespace

bool _apply(Editor& ed, int x, int y, int gesture) {
  const Json tool = ed.canvas.tool;  // the edit may not change the tool, but keep it steady anyway
  const bool had_sel = !ed.canvas.sel.empty();
  if (!run_edit(ed, EditKind::stroke, gesture, [&](EditTarget t) { return _apply(t, tool, x, y); })) return false;
  after_edit(ed, had_sel != !ed.canvas.sel.empty());
  return true;
}

bool _place_entity(Editor& ed, const PickResult& at) {
  const Json person = jr::object(ed.canvas.tool, "person");
  Placed placed;
  run_edit(ed, EditKind::place, 0, [&](EditTarget t) {
    placed = _place_entity(t, person, at, ed.canvas.snap_on);
    return placed.done;
  });
  if (!placed.done) return false;
  if (placed.tool_to_move) {
    ed.canvas.tool = {{"mode", "move"}};
    ed._refresh_build_ui();
  }
  after_edit(ed, true);
  return true;
}

bool _move_sel(Editor& ed, const PickResult& at, int gesture) {
  if (!run_edit(ed, EditKind::drag, gesture, [&](EditTarget t) { return _move_sel(t, at, ed.canvas.snap_on); }))
    return false;
  ed._redraw_canvas();  // a move leaves the status line as it is
  return true;
}

bool _rotate_sel(Editor& ed) { return sel_edit(ed, EditKind::rotate, _rotate_sel, false); }

bool _delete_sel(Editor& ed) {
  if (ed.canvas.sel.empty()) return false;
  const bool done = run_edit(ed, EditKind::remove, 0, [](EditTarget t) { return _delete_sel(t); });
  ed.canvas.sel = Json::object();  // also a selection whose thing is already gone
  after_edit(ed, true);
  return done;
}

bool _dup_sel(Editor& ed) { return sel_edit(ed, EditKind::duplicate, _dup_sel, true); }

void _undo(Editor& ed) {
  ed.history.undo();
  after_history(ed);
}

void _redo(Editor& ed) {
  ed.history.redo();
  after_history(ed);
}

void _set_tool(Editor& ed, Json tool) {
  ed.canvas.tool = std::move(tool);
  ed.canvas.sel = Json::object();
  ed._refresh_build_ui();
  ed._redraw_canvas();
}
