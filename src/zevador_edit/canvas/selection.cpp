/*
 * Interprets and edits the selection, a JSON record that is empty, names one object by cell index
 * or one entity by id, or groups several of these. Edits flatten the record with selection_items
 * and rebuild it with selection_of, so a group left with one item turns back into a plain record.
 * Lookups go to the map each time, since a selected thing may be gone.
 */
#include "zevador_edit/canvas/selection.h"

#include "zevador_edit/document/map_cells.h"

#include <algorithm>

namespace canvas {
namespace {
bool kind_is(const Json& sel, const char* kind) { return jr::str(sel, "kind") == kind; }

// Gives a shared null for a missing key, which same_id never matches.
const Json& value_at(const Json& j, const char* key) {
  static const Json kNull;
  const Json* v = jr::at(j, key);
  return v ? *v : kNull;
}
}  // namespace

// Ids are compared as text so 5 and "5" name the same entity, as the service may send either.
bool same_id(const Json& a, const Json& b) {
  if (a.is_null() || b.is_null()) return false;  // a thing without id is never the selection
  return jr::as_text(a) == jr::as_text(b);
}

bool _is_sel_object(const Json& sel, int64_t index) {
  // A missing index reads as -1, which matches no real cell.
  return kind_is(sel, "object") && jr::whole(sel, "index", -1) == index;
}

bool _is_sel_entity(const Json& sel, const Json& id) { return kind_is(sel, "entity") && same_id(value_at(sel, "id"), id); }

// The result refers into the map, or to a shared empty object when nothing matches, so it must not
// be kept across an edit of the map. With duplicate ids the first in the list wins.
const Json& selected_entity(const Json& map, const Json& sel) {
  static const Json kEmpty = Json::object();
  if (!kind_is(sel, "entity")) return kEmpty;
  const Json& id = value_at(sel, "id");
  for (const Json& e : jr::list(map, "entities"))
    if (same_id(value_at(e, "id"), id)) return e;
  return kEmpty;
}

QPointF selection_anchor(const Json& map, const Json& sel) {
  if (is_group(sel)) {
    // A group is anchored at its first item still on the map. The recursion goes one level deep,
    // as selection_items yields no groups.
    for (const Json& item : selection_items(sel))
      if (item_there(map, item)) return selection_anchor(map, item);
    return {-1, -1};
  }
  if (kind_is(sel, "object")) {
    int64_t w = jr::whole(map, "w", 1);
    if (w <= 0) w = 1;  // an ill-formed width must not divide by zero
    const int64_t i = jr::whole(sel, "index", 0);
    // Cells are numbered row by row: index 23 on a map ten wide is (3, 2).
    return {double(i % w), double(i / w)};
  }
  const Json& e = selected_entity(map, sel);
  if (e.empty()) return {-1, -1};
  return {jr::real(e, "x"), jr::real(e, "y")};
}

bool is_group(const Json& sel) { return kind_is(sel, "group"); }

std::vector<Json> selection_items(const Json& sel) {
  if (is_group(sel)) {
    std::vector<Json> out;
    // Nested groups and unknown kinds are dropped.
    for (const Json& item : jr::list(sel, "items"))
      if (kind_is(item, "object") || kind_is(item, "entity")) out.push_back(item);
    return out;
  }
  if (kind_is(sel, "object") || kind_is(sel, "entity")) return {sel};
  return {};
}

namespace {
bool same_item(const Json& a, const Json& b) {
  if (kind_is(a, "object")) return _is_sel_object(b, jr::whole(a, "index", -1));
  return kind_is(a, "entity") && _is_sel_entity(b, value_at(a, "id"));
}
}  // namespace

Json selection_of(const std::vector<Json>& items) {
  Json kept = Json::array();
  std::unordered_set<int64_t> cells;
  std::unordered_set<std::string> ids;
  for (const Json& item : items) {
    // insert reports true only for a first occurrence, so duplicates fall out and the order stays.
    // Ids are keyed as text, so 5 and "5" count as one entity, as in same_id.
    const bool fresh = kind_is(item, "object") ? cells.insert(jr::whole(item, "index", -1)).second
                       : kind_is(item, "entity") ? ids.insert(jr::as_text(value_at(item, "id")).toStdString()).second
                                                 : false;
    if (fresh) kept.push_back(item);
  }
  if (kept.empty()) return Json::object();
  if (kept.size() == 1) return kept[0];
  return {{"kind", "group"}, {"items", std::move(kept)}};
}

bool selection_holds(const Json& sel, const Json& item) {
  for (const Json& held : selection_items(sel))
    if (same_item(held, item)) return true;
  return false;
}

// Removes a held item or appends a new one: toggling B in a group of A and B leaves A alone as a
// plain record, and toggling A then leaves the empty object.
Json toggled(const Json& sel, const Json& item) {
  std::vector<Json> items = selection_items(sel);
  const auto held = std::find_if(items.begin(), items.end(), [&](const Json& h) { return same_item(h, item); });
  if (held != items.end())
    items.erase(held);
  else
    items.push_back(item);
  return selection_of(items);
}

bool item_there(const Json& map, const Json& item) {
  if (kind_is(item, "entity")) return !selected_entity(map, item).empty();
  const int64_t i = jr::whole(item, "index", -1);
  // The range is checked before the index is narrowed to int, so a huge stored value cannot wrap
  // onto a real cell.
  return kind_is(item, "object") && i >= 0 && i < map_size(map).cells() && cell_object(map, int(i));
}

Json still_there(const Json& map, const Json& sel) {
  std::vector<Json> kept;
  for (const Json& item : selection_items(sel))
    if (item_there(map, item)) kept.push_back(item);
  return selection_of(kept);
}

// Gathers the selection into hash sets, so testing many cells and entities does not walk the items
// each time. A null pointer gives an empty set.
SelectionSet::SelectionSet(const Json* sel) {
  if (!sel) return;
  for (const Json& item : selection_items(*sel)) {
    if (kind_is(item, "object"))
      cells_.insert(jr::whole(item, "index", -1));
    else if (const Json& id = value_at(item, "id"); !id.is_null())
      ids_.insert(jr::as_text(id).toStdString());
  }
}

bool SelectionSet::object(int64_t index) const { return cells_.count(index) > 0; }
bool SelectionSet::entity(const Json& id) const { return !id.is_null() && ids_.count(jr::as_text(id).toStdString()) > 0; }
}  // namespace canvas
