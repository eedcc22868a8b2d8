/*
 * Saves a game that has gained a sprite, then reports through the model if it still exists.
 */
#include "zevador_edit/model/new_sprite.h"

#include "zevador_edit/create/coins.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/workspace/save.h"

#include <QPointer>

namespace service {
QCoro::Task<> keep_new_sprite(EditorModel& m, QString chip, QString done_text) {
  // Becomes null if the model is destroyed during the save, when m would dangle.
  QPointer<EditorModel> self(&m);
  m.doc.touch_rest();
  shelf::set_chip(m, chip);
  co_await workspace::_save(m);
  if (!self) co_return;
  m._set_status(done_text);
  create::_load_me(m);
}
}  // namespace service
