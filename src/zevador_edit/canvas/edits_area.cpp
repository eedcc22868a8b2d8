#include "zevador_edit/canvas/edits_area.h"

#include "zevador_edit/canvas/edit_values.h"

#include <algorithm>
#include <vector>

using namespace edit_values;

namespace edits {
namespace {
// A fill under way: takes each cell of the area once, writing the plain ones at once (a text
// entry of the target ground) and keeping the others (an entry that only reads as it, a cell past
// a short list) for writing one by one afterwards.
class Filler {
 public:
  Filler(Json::array_t& list, MapSize s, const std::string& target, const std::string& tile, const std::string& pad)
      : list_(list), target_(target), tile_(tile), pad_(pad), seen_(size_t(s.cells()), 0) {}

  /// Whether cell i shows the target ground and was not taken yet.
  bool open(int i) const { return !seen_[size_t(i)] && same(i); }
  /// Takes cell i when it is open.
  bool take(int i) {
    if (!open(i)) return false;
    seen_[size_t(i)] = 1;
    if (size_t(i) < list_.size() && list_[size_t(i)].is_string()) {
      write_entry(list_[size_t(i)], tile_);
      plain.push_back(i);
    } else {
      other.push_back(i);
    }
    return true;
  }

  std::vector<int> plain, other;

 private:
  bool same(int i) const {
    if (size_t(i) >= list_.size()) return pad_ == target_;
    const Json& g = list_[size_t(i)];
    if (const auto* text = g.get_ptr<const std::string*>()) return equal(*text, target_);
    return jr::as_text(g, QString()).toStdString() == target_;  // as cell_ground reads it
  }
  // Ground ids are a few letters: comparing them in line beats a call of memcmp per cell.
  static bool equal(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
      if (a[k] != b[k]) return false;
    return true;
  }

  Json::array_t& list_;
  const std::string& target_;
  const Json tile_;
  const std::string& pad_;
  std::vector<uint8_t> seen_;
};

// Scanline flood: a row's run is taken whole, and each open stretch of the rows above and below it
// is queued once, so the cells are visited along their rows, as they lie in memory.
void flood(Filler& f, MapSize s, int seed_x, int seed_y) {
  std::vector<std::pair<int, int>> todo{{seed_x, seed_y}};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    const int row = y * s.w;
    if (!f.take(row + x)) continue;
    int l = x, r = x;
    while (l > 0 && f.take(row + l - 1)) --l;
    while (r + 1 < s.w && f.take(row + r + 1)) ++r;
    for (const int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= s.h) continue;
      bool queued = false;
      for (int nx = l; nx <= r; ++nx) {
        const bool open = f.open(ny * s.w + nx);
        if (open && !queued) todo.emplace_back(nx, ny);
        queued = open;
      }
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
  Json::array_t none;  // a level whose ground is no list reads every cell past its end
  auto* list = t.map.contains("ground") ? t.map["ground"].get_ptr<Json::array_t*>() : nullptr;
  Filler f(list ? *list : none, s, target, tile, t.pad_tile);
  flood(f, s, x, y);
  int changed = int(f.plain.size());
  note_run(t.rec, {CellList::ground, std::move(f.plain), Json(target), Json(tile)});
  // Entries that only read as the ground (a number, a cell past a short list) are written one by one.
  // Past the room a save has left the fill is refused whole: the rest need not be tried.
  for (const int i : f.other) {
    if (t.rec && t.rec->out_of_room) break;
    if (cell_for_edit(t, i % s.w, i / s.w) == i && set_cell(t.map, CellList::ground, i, tile, t.rec)) ++changed;
  }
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
