#include "zevador_edit/document/level_preset.h"

#include "zevador_edit/document/map_cells.h"

bool usable_level_preset(const Json& preset) {
  const Json* map = jr::at(preset, "map");
  // A level with no cells is never drawn, so it could not be edited as the status line promises.
  return map && map->is_object() && !map->empty() && map_size(*map).drawable();
}

namespace document {
bool _use_level_preset(Document& doc, const Json& preset) {
  if (!usable_level_preset(preset)) return false;
  Json level = preset["map"];
  // Short or missing cell lists from the service are filled out, so every cell can be painted.
  ensure_cells(level, doc.default_tile.toStdString());
  if (!level["entities"].is_array()) level["entities"] = Json::array();
  return doc._append_map(level);
}
}  // namespace document

QString preset_added_text(const Json& preset) {
  QString name = jr::text(preset, "name");
  if (name.isEmpty()) name = QStringLiteral("Level");
  return name + QStringLiteral(" added. Everything in it is editable.");
}
