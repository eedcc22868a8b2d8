#pragma once
// Questions about the canvas selection record ({"kind": "object", "index"} or {"kind": "entity", "id"}).
#include "common/json_read.h"

#include <QPointF>

namespace canvas {
/// Whether two ids name the same thing (compared as text; a missing id names nothing).
bool same_id(const Json& a, const Json& b);
/// Whether sel is the object in cell index.
bool _is_sel_object(const Json& sel, int64_t index);
/// Whether sel is the entity with this id.
bool _is_sel_entity(const Json& sel, const Json& id);
/// The selected entity of map, or an empty record when sel is none or it is gone.
const Json& selected_entity(const Json& map, const Json& sel);
/// Map coordinates of the selected thing on map, or (-1, -1).
QPointF selection_anchor(const Json& map, const Json& sel);
}  // namespace canvas
