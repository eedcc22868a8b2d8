/*
 * Saves a game that has gained a sprite, then refreshes the editor if it still exists.
 */
#include "zevador_edit/create/new_sprite.h"

#include "zevador_edit/create/coins.h"
#include "zevador_edit/workspace/editor.h"

#include <QPointer>

QCoro::Task<> _keep_new_sprite(Editor& ed, QString chip, QString done_text) {
  QPointer<Editor> self(&ed);
  ed.doc.touch();
  ed.shelf.chip = std::move(chip);
  co_await ed._save();
  // The editor can be destroyed during the save, which leaves ed dangling; self is null then.
  if (!self) co_return;
  ed._set_status(done_text);
  _load_me(ed);
  ed._rebuild_bottom();
}
