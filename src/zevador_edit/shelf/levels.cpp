#include "zevador_edit/shelf/levels.h"

#include "zevador_edit/document/level_preset.h"
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

namespace {
void redraw(Editor& ed) {
  if (ed.map_view) ed.map_view->update();
}
}  // namespace

void _open_level(Editor& ed, int index) {
  if (index < 0 || size_t(index) >= ed.doc.maps().size()) return;
  ed.doc.map_i = index;
  ed.canvas.sel = Json::object();
  // The hovered cell belonged to the other level's grid.
  ed.canvas.hover_cell = -1;
  ed._refresh_build_ui();
  redraw(ed);
}

void _level_added(Editor& ed) {
  ed.canvas.sel = Json::object();
  ed.canvas.hover_cell = -1;
  ed.shelf.chip = QStringLiteral("all");
  ed._refresh_build_ui();
  redraw(ed);
}

void _add_preset_level(Editor& ed, int index) {
  const Json& presets = ed.doc.level_presets;
  if (index < 0 || !presets.is_array() || size_t(index) >= presets.size()) return;
  const Json& preset = presets[size_t(index)];
  if (!document::_use_level_preset(ed.doc, preset)) return;
  _level_added(ed);
  ed._set_status(preset_added_text(preset));
}

void _add_blank_level(Editor& ed) {
  const Json level = ed.doc._new_map(blank_level_name(int(ed.doc.maps().size())));
  if (ed.doc._append_map(level)) _level_added(ed);
}
