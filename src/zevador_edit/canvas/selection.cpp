#include "zevador_edit/canvas/selection.h"

namespace canvas {
namespace {
bool kind_is(const Json& sel, const char* kind) { return jr::str(sel, "kind") == kind; }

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
  return kind_is(sel, "object") && jr::whole(sel, "index", -1) == index;
}

bool _is_sel_entity(const Json& sel, const Json& id) { return kind_is(sel, "entity") && same_id(value_at(sel, "id"), id); }

const Json& selected_entity(const Json& map, const Json& sel) {
  static const Json kEmpty = Json::object();
  if (!kind_is(sel, "entity")) return kEmpty;
  const Json& id = value_at(sel, "id");
  for (const Json& e : jr::list(map, "entities"))
    if (same_id(value_at(e, "id"), id)) return e;
  return kEmpty;
}

QPointF selection_anchor(const Json& map, const Json& sel) {
  if (kind_is(sel, "object")) {
    int64_t w = jr::whole(map, "w", 1);
    if (w <= 0) w = 1;  // an ill-formed width must not divide by zero
    const int64_t i = jr::whole(sel, "index", 0);
    return {double(i % w), double(i / w)};
  }
  const Json& e = selected_entity(map, sel);
  if (e.empty()) return {-1, -1};
  return {jr::real(e, "x"), jr::real(e, "y")};
}
}  // namespace canvas
