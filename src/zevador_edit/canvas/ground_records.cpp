/*
 * Chooses the ground id a ground tool starts with, packs it with a mode into the tool's record,
 * and derives the matching swatch key from such a record.
 */
#include "zevador_edit/canvas/ground_records.h"

#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"

namespace canvas {
std::string rail_ground(const EditorModel& m) {
  const std::string& last = m.canvas.last_tile;
  return last.empty() ? m.doc.default_tile.toStdString() : last;
}

Json ground_record(std::string_view mode, const std::string& tile) { return {{"mode", std::string(mode)}, {"tile", tile}}; }

QString ground_held(const Json& record) { return shelf::ground_key(jr::text(record, "tile")); }
}  // namespace canvas
