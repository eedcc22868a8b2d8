/*
 * Makes another level current, or adds one to the game, and then clears what belonged to the level
 * left behind. Opening and adding both end in leave_level, which tells the model which aspects
 * changed; a bad index or a refused add returns before that.
 */
#include "zevador_edit/shelf/levels.h"

#include "zevador_edit/document/level_preset.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/shelf_ops.h"

namespace shelf {
namespace {
// Another level: nothing on it is selected, and the hovered cell and the marked region belonged
// to the other level's grid.
void leave_level(EditorModel& m) {
  m.canvas.sel = Json::object();
  m.canvas.region = {};
  m.canvas.hover_cell = -1;
  m._refresh_status();
  m.note(Aspect::Level | Aspect::Selection | Aspect::Shelf | Aspect::View);
}
}  // namespace

void _open_level(EditorModel& m, int index) {
  if (index < 0 || size_t(index) >= m.doc.maps().size()) return;
  m.doc.map_i = index;
  rest(m);
  leave_level(m);
}

void _level_added(EditorModel& m) {
  set_chip(m, QStringLiteral("all"));
  leave_level(m);
}

void _add_preset_level(EditorModel& m, int index) {
  const Json& presets = m.doc.level_presets;
  if (index < 0 || !presets.is_array() || size_t(index) >= presets.size()) return;
  // A copy, because the next call changes the document and the status text still needs the preset.
  const Json preset = presets[size_t(index)];
  if (!document::_use_level_preset(m.doc, preset)) return;
  _level_added(m);
  // Set last, so the status refresh in leave_level cannot replace it.
  m._set_status(preset_added_text(preset));
}

void _add_blank_level(EditorModel& m) {
  const Json level = m.doc._new_map(blank_level_name(int(m.doc.maps().size())));
  if (m.doc._append_map(level)) _level_added(m);
}
}  // namespace shelf
