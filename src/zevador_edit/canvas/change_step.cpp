#include "zevador_edit/canvas/change_step.h"

#include <unordered_set>

namespace {
const Json* cell_at(const Json& map, CellList list, int i) {
  const Json* l = jr::at(map, list == CellList::ground ? "ground" : "objects");
  return l && l->is_array() && i >= 0 && size_t(i) < l->size() ? &(*l)[size_t(i)] : nullptr;
}

// Whether the copy holds what the change found (redo) or left (undo) in every cell and entity it
// touches: a copy that drifted from the level is caught here, not written on. A padded change
// rebuilds its lists whole, so only its size is checked (by redo_change and undo_change).
bool starts_from(const Json& copy, const MapChange& c, bool undone) {
  if (c.padded) return true;
  if (c.entities_changed) {
    const KeyState& want = undone ? c.entities_after : c.entities_before;
    const Json* e = jr::at(copy, "entities");
    if (want.present != (e != nullptr) || (e && *e != want.value)) return false;
  }
  std::unordered_set<int64_t> seen;  // a cell written twice is checked where the replay first meets it
  const auto first = [&](CellList l, int i) { return seen.insert(int64_t(i) * 2 + int64_t(l)).second; };
  const auto holds = [&](CellList l, int i, const Json& v) {
    const Json* cell = cell_at(copy, l, i);
    return !first(l, i) || (cell ? *cell == v : false);
  };
  if (undone) {
    for (auto it = c.cells.rbegin(); it != c.cells.rend(); ++it)
      if (!holds(it->list, it->index, it->after)) return false;
    for (auto it = c.runs.rbegin(); it != c.runs.rend(); ++it)
      for (const int i : it->indices)
        if (!holds(it->list, i, it->after)) return false;
    return true;
  }
  for (const CellRun& r : c.runs)
    for (const int i : r.indices)
      if (!holds(r.list, i, r.before)) return false;
  for (const CellEdit& e : c.cells)
    if (!holds(e.list, e.index, e.before)) return false;
  return true;
}

class ChangeStep final : public LevelStep {
 public:
  ChangeStep(MapChange c, bool undone) : change_(std::move(c)), undone_(undone) {}
  bool apply(Json& copy) const override {
    return starts_from(copy, change_, undone_) && (undone_ ? undo_change(copy, change_) : redo_change(copy, change_));
  }

 private:
  MapChange change_;
  bool undone_;
};

// About the cells a copy of the change holds; a fill's indices are cheap next to cell values.
size_t weight(const MapChange& c) {
  size_t w = c.cells.size() + 1;
  for (const CellRun& r : c.runs) w += r.indices.size() / 16 + 1;
  if (c.entities_changed) w += c.entities_before.value.size() + c.entities_after.value.size();
  return w;
}
}  // namespace

void note_change_step(BodySnapshotter& snaps, uint64_t key, uint64_t before, uint64_t after, const MapChange& change,
                      StepWay way) {
  // Padding as an edit makes it may add the lists in another order than a redo does; undo and
  // redo are the same functions on both sides.
  if (way == StepWay::made && change.padded) return;
  const size_t w = weight(change);
  if (w > BodySnapshotter::kStepWeightMax) return;  // not worth copying: the level is copied
  snaps.note_step(key, before, after, std::make_shared<ChangeStep>(change, way == StepWay::undone), w);
}

void touch_stepped_level(Document& doc, const Json& level, const MapChange& change, StepWay way, BodySnapshotter* snaps) {
  const uint64_t key = doc.level_key(level), before = doc.level_stamp(level);
  doc.touch_level(level);
  if (snaps) note_change_step(*snaps, key, before, doc.level_stamp(level), change, way);
}
