#include "zevador_edit/create/add_character.h"

#include "zevador_edit/create/cast.h"
#include "zevador_edit/model/editor_model.h"

namespace create {
void _add_character(EditorModel& m) {
  const Json member = add_character_to(m.doc, m.avatar);
  m._set_status(joined_text(jr::text(member, "name")));
  m.note(Aspect::Side | Aspect::Shelf | Aspect::View);  // the cast list, the new placeable
}
}  // namespace create
