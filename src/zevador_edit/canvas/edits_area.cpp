#include "zevador_edit/canvas/edits_area.h"

#include "zevador_edit/canvas/edit_values.h"

#include <algorithm>
#include <vector>

using namespace edit_values;

namespace edits {
namespace {
// Reads the ground list as the canvas draws it: an entry as text, the pad tile past a short list.
class GroundReader {
 public:
  GroundReader(const Json& map, const std::string& target, const std::string& pad)
      : list_(jr::list(map, "ground")), target_(target), pad_(pad) {}
  /// Whether cell i shows the target ground, and whether its entry is that very text (a run can
  /// take it) rather than something that only reads as it.
  bool same(int i, bool& plain) const {
    plain = false;
    if (size_t(i) >= list_.size()) return pad_ == target_;
    const Json& g = list_[size_t(i)];
    if (const auto* s = g.get_ptr<const std::string*>()) return plain = *s == target_;
    return jr::as_text(g, QString()).toStdString() == target_;  // as cell_ground reads it
  }

 private:
  const Json& list_;
  const std::string& target_;
  const std::string& pad_;
};

// The cells of the area around seed, its cells joined by their four sides; plain ones apart.
void flood(const GroundReader& r, MapSize s, int seed, std::vector<int>& plain, std::vector<int>& other) {
  std::vector<uint8_t> seen(size_t(s.cells()), 0);
  std::vector<int> todo{seed};
  seen[size_t(seed)] = 1;
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    bool is_plain = false;
    if (!r.same(i, is_plain)) continue;
    (is_plain ? plain : other).push_back(i);
    const int x = i % s.w;
    const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < s.w ? i + 1 : -1, i >= s.w ? i - s.w : -1,
                         i + s.w < s.cells() ? i + s.w : -1};
    for (const int n : next)
      if (n >= 0 && !seen[size_t(n)]) {
        seen[size_t(n)] = 1;
        todo.push_back(n);
      }
  }
}
}  // namespace

int fill_ground(EditTarget t, const std::string& tile, int x, int y) {
  const int seed = cell_for_edit(t, x, y);
  if (seed < 0) return 0;
  const std::string target = cell_ground(t.map, seed, t.pad_tile);
  if (target == tile) return 0;
  const MapSize s = map_size(t.map);
  std::vector<int> plain, other;
  flood(GroundReader(t.map, target, t.pad_tile), s, seed, plain, other);
  int changed = set_run(t.map, CellList::ground, std::move(plain), Json(target), Json(tile), t.rec);
  // Entries that only read as the ground (a number, a cell past a short list) are written one by one.
  for (const int i : other)
    if (cell_for_edit(t, i % s.w, i / s.w) == i && set_cell(t.map, CellList::ground, i, tile, t.rec)) ++changed;
  return changed;
}

int fill_rect(EditTarget t, const std::string& tile, const CellRect& r) {
  const CellRect in = r.inside(map_size(t.map));
  int painted = 0;
  for (int y = in.y0; y <= in.y1; ++y)
    for (int x = in.x0; x <= in.x1; ++x) painted += paint_ground(t, tile, x, y);
  return painted;
}

int clear_rect(EditTarget t, const CellRect& r) {
  const MapSize s = map_size(t.map);
  const CellRect in = r.inside(s);
  if (in.empty() || !begin(t, s)) return 0;
  t.sel = no_selection();
  int removed = 0;
  for (int y = in.y0; y <= in.y1; ++y)
    for (int x = in.x0; x <= in.x1; ++x) {
      const int i = cell_for_edit(t, x, y);
      if (i >= 0 && cell_object(t.map, i) && set_cell(t.map, CellList::objects, i, nullptr, t.rec)) ++removed;
    }
  const auto on = [&](const Json& e) {
    const QPoint c = standing_cell(e);
    return in.contains(c.x(), c.y());
  };
  const Json& now = jr::list(t.map, "entities");
  if (std::any_of(now.begin(), now.end(), on)) {
    Json& l = entities_for_edit(t.map, t.rec);
    const size_t before = l.size();
    l.erase(std::remove_if(l.begin(), l.end(), on), l.end());
    removed += int(before - l.size());
    note_entities_after(t.map, t.rec);
  }
  return removed;
}
}  // namespace edits
