#include "zevador_edit/shelf/shelf_ops.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/shelf_rules.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/shop_flow.h"

namespace shelf {
void press_chip(EditorModel& m, const QString& id) {
  // Pressing the store chip again is how the store reloads; pressing another current chip again
  // changes nothing on the shelf but puts the inspector at rest.
  if (id == m.shelf.chip && id != u"store") return rest(m);
  m.shelf.chip = id;
  m.inspector = {};
  // Only the choice of chip changed; what the shelf lists is as it was.
  m.note(Aspect::Chip | Aspect::Inspector);
  if (id == u"store") store::_load_shop(m);
}

void set_chip(EditorModel& m, const QString& id) {
  m.shelf.chip = id;
  m.inspector = {};
  m.note(Aspect::Shelf | Aspect::Inspector);
}

void choose(EditorModel& m, InspectorChoice choice) {
  m.inspector.chosen = std::move(choice);
  m.inspector.preview.reset();
  m.inspector.preview_key.clear();
  m.note(Aspect::Inspector);
}

void rest(EditorModel& m) { choose(m, {}); }

void preview(EditorModel& m, const QString& key, const InfoText& text) {
  // Beside a chosen card's buttons another card's texts would move them under the pointer on its
  // way there, and stand over buttons that do not act on them.
  if (m.inspector.chosen.actions != InfoActions::None) return;
  m.inspector.preview = text;
  m.inspector.preview_key = key;
  m.note(Aspect::Preview);
}

void end_preview(EditorModel& m, const QString& key) {
  if (!m.inspector.preview || m.inspector.preview_key != key) return;
  m.inspector.preview.reset();
  m.inspector.preview_key.clear();
  m.note(Aspect::Preview);
}

void choose_object(EditorModel& m, const QString& id) {
  canvas::arm_tool(m, canvas::object_tool_record(id));
  choose(m, {object_info(m.doc.palette, id), InfoActions::None, Json(), object_key(id)});
}

void choose_placeable(EditorModel& m, int index) {
  const Json* p = placeable_at(m.doc.placeables, index);
  if (!p) return;
  const Json person = *p;  // a copy: the tool and the sell controls keep it whatever the list does
  canvas::arm_tool(m, canvas::entity_tool_record(person));
  const InfoActions actions = may_sell(person) ? InfoActions::Sell : InfoActions::None;
  choose(m, {placeable_info(person), actions, person, placeable_key(person)});
}

void choose_ground(EditorModel& m, const QString& id) {
  m.canvas.last_tile = id.toStdString();
  canvas::arm_tool(m, canvas::ground_tool_record(id.toStdString()));
  rest(m);
}
}  // namespace shelf
