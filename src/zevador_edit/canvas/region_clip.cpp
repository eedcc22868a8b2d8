/*
 * Carries a rectangle of a level through the clipboard. copy_region builds a record with positions
 * relative to its corner, clip_text writes it out, read_clip parses and checks it, and
 * paste_region shifts it onto a level. The paste relies on those checks for sizes and entries, and
 * does its own clipping at the level's edge.
 */
#include "zevador_edit/canvas/region_clip.h"

#include "common/uid.h"
#include "zevador_edit/canvas/edit_values.h"

#include <algorithm>
#include <cmath>

using namespace edit_values;

namespace edits {
namespace {
constexpr size_t kMaxIdChars = 256;  // a ground or object id; the kit's are a dozen letters

bool whole_in(const Json& v, int64_t lo, int64_t hi) {
  return v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
}

bool short_text(const Json& v) { return v.is_string() && v.get_ref<const std::string&>().size() <= kMaxIdChars; }

// Both lists hold one entry for each cell, row by row, so a wrong length would shift every later
// row. Null is allowed and means no ground or no object.
bool good_cells(const Json& ground, const Json& objects, size_t n) {
  if (!ground.is_array() || !objects.is_array() || ground.size() != n || objects.size() != n) return false;
  for (const Json& g : ground)
    if (!g.is_null() && !short_text(g)) return false;
  for (const Json& o : objects)
    if (!o.is_null() && !(o.is_object() && o.contains("obj") && short_text(o["obj"]))) return false;
  return true;
}

bool good_entities(const Json& entities, int w, int h) {
  if (!entities.is_array() || entities.size() > size_t(kMaxClipEntities)) return false;
  for (const Json& e : entities) {
    // Positions must be finite numbers before standing_cell turns them into a cell, which then has
    // to lie within the region.
    if (!e.is_object() || !e.contains("x") || !e.contains("y") || !e["x"].is_number() || !e["y"].is_number()) return false;
    const double x = e["x"].get<double>(), y = e["y"].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const QPoint c = standing_cell(e);
    if (c.x() < 0 || c.x() >= w || c.y() < 0 || c.y() >= h) return false;
  }
  return true;
}

bool good_region(const Json& j) {
  // A missing marker becomes null, which whole_in refuses like any other value that is not the
  // integer 1.
  if (!j.is_object() || !whole_in(jr::at(j, "zodaroRegion") ? j["zodaroRegion"] : Json(), 1, 1)) return false;
  const Json* w = jr::at(j, "w");
  const Json* h = jr::at(j, "h");
  // A strip one cell high may use the whole cell budget, so each side is held to it alone and the
  // product is checked afterwards.
  if (!w || !h || !whole_in(*w, 1, kMaxMapCells) || !whole_in(*h, 1, kMaxMapCells)) return false;
  const int64_t cells = w->get<int64_t>() * h->get<int64_t>();
  if (cells > kMaxMapCells || !j.contains("ground") || !j.contains("objects")) return false;
  // The entities key may be absent; it is then checked as an empty list, and read_clip adds one.
  const Json none = Json::array();
  return good_cells(j["ground"], j["objects"], size_t(cells)) &&
         good_entities(j.contains("entities") ? j["entities"] : none, int(*w), int(*h));
}

bool stands_in(const Json& e, const CellRect& in) {
  const QPoint c = standing_cell(e);
  return e.is_object() && in.contains(c.x(), c.y());
}

bool level_has_hero(const Json& map) {
  for (const Json& e : jr::list(map, "entities"))
    if (jr::str(e, "kind") == "player") return true;
  return false;
}
}  // namespace

int entities_in_region(const Json& map, const CellRect& r) {
  // Clipped and tested as in copy_region but without the bound, so a caller can compare the count
  // with kMaxClipEntities.
  const CellRect in = r.inside(map_size(map));
  if (in.empty()) return 0;
  const Json& l = jr::list(map, "entities");
  return int(std::count_if(l.begin(), l.end(), [&](const Json& e) { return stands_in(e, in); }));
}

Json copy_region(const Json& map, const CellRect& r, const std::string& pad_tile) {
  const MapSize s = map_size(map);
  const CellRect in = r.inside(s);
  if (!s.drawable() || in.empty()) return Json::object();
  Json ground = Json::array(), objects = Json::array(), entities = Json::array();
  for (int y = in.y0; y <= in.y1; ++y)
    for (int x = in.x0; x <= in.x1; ++x) {
      const int i = y * s.w + x;
      // A cell the ground list is too short for gets the pad tile, so the copy has the full w
      // times h entries that read_clip demands.
      ground.push_back(cell_ground(map, i, pad_tile));
      const Json* o = cell_object(map, i);
      objects.push_back(o ? *o : Json());
    }
  for (const Json& e : jr::list(map, "entities")) {
    if (!stands_in(e, in) || entities.size() >= size_t(kMaxClipEntities)) continue;
    Json copy = e;
    // Fractions survive the shift: an entity at x 7.5 in a region starting at column 5 is stored
    // at 2.5.
    copy["x"] = number_json(jr::real(e, "x") - in.x0);
    copy["y"] = number_json(jr::real(e, "y") - in.y0);
    entities.push_back(std::move(copy));
  }
  return {{"zodaroRegion", 1}, {"w", in.w()}, {"h", in.h()}, {"ground", std::move(ground)},
          {"objects", std::move(objects)}, {"entities", std::move(entities)}};
}

Pasted paste_region(EditTarget t, const Json& clip, int x, int y) {
  Pasted out;
  const MapSize s = map_size(t.map);
  const int cw = int(jr::whole(clip, "w", 0)), ch = int(jr::whole(clip, "h", 0));
  if (!begin(t, s) || cw <= 0 || ch <= 0) return out;
  t.sel = no_selection();
  static const Json kNone;
  const Json& ground = jr::list(clip, "ground");
  const Json& objects = jr::list(clip, "objects");
  for (int cy = 0; cy < ch; ++cy)
    for (int cx = 0; cx < cw; ++cx) {
      const size_t k = size_t(cy * cw + cx);
      const Json& g = k < ground.size() ? ground[k] : kNone;
      const Json& o = k < objects.size() ? objects[k] : kNone;
      const int i = inside(s, x + cx, y + cy) ? cell_for_edit(t, x + cx, y + cy) : -1;
      // Cells beyond the edge are counted, not treated as a failure: three columns pasted at x 8
      // on a level ten wide place two and leave one out.
      if (i < 0) {
        ++out.cells_out;
        out.things_out += o.is_object();
        continue;
      }
      ++out.cells;
      // The two lists treat null differently: without ground the level keeps its own tile, while
      // without an object the level's object in that cell is removed.
      if (g.is_string()) set_cell(t.map, CellList::ground, i, g, t.rec);
      set_cell(t.map, CellList::objects, i, o.is_object() ? o : kNone, t.rec);
      if (o.is_object()) out.things.push_back({{"kind", "object"}, {"index", i}});
    }
  bool hero = level_has_hero(t.map);
  std::vector<Json> placed;
  for (const Json& e : jr::list(clip, "entities")) {
    Json copy = e;
    copy["x"] = number_json(jr::real(e, "x") + x);
    copy["y"] = number_json(jr::real(e, "y") + y);
    // Tested after the shift, since the same entity may land inside the level or beyond its edge
    // depending on the target.
    const QPoint c = standing_cell(copy);
    if (!inside(s, c.x(), c.y())) {
      ++out.things_out;
      continue;
    }
    // A new id each time keeps pasted entities apart from their source and from earlier pastes, as
    // selections find entities by id.
    copy["id"] = ids::_uid().toStdString();
    // The exchange runs only for heroes and remembers the first one placed. On a level without a
    // hero, a region with two keeps the first and turns the second.
    if (jr::str(copy, "kind") == "player" && std::exchange(hero, true)) {
      copy["kind"] = "npc";  // one hero a level: the one it has stays the hero
      ++out.heroes_turned;
    }
    out.things.push_back({{"kind", "entity"}, {"id", copy["id"]}});
    placed.push_back(std::move(copy));
  }
  // The level's entity list is opened for editing only when something was placed, and noted after
  // the last addition so the record covers them all.
  if (!placed.empty()) {
    Json& l = entities_for_edit(t.map, t.rec);
    for (Json& e : placed) l.push_back(std::move(e));
    note_entities_after(t.map, t.rec);
  }
  return out;
}

ClipRead read_clip(const QByteArray& text) {
  // The size is tested before parsing, so an oversized text costs no parse.
  if (text.size() > kMaxClipBytes) return {nullptr, ClipRefusal::TooLarge};
  Json j = jr::parse(text.toStdString());
  if (!good_region(j)) return {nullptr, ClipRefusal::Damaged};
  if (!j.contains("entities")) j["entities"] = Json::array();
  return {std::make_shared<const Json>(std::move(j)), ClipRefusal::None};
}

QByteArray clip_text(const Json& clip) { return QByteArray::fromStdString(jr::dump(clip)); }
}  // namespace edits
