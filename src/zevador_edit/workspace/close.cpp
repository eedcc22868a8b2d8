// Leaving the editor for the game list without losing what the creator did.
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/editor.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

void Editor::_close() { close_flow(); }

QCoro::Task<> Editor::close_flow() {
  if (closing_) co_return;
  closing_ = true;
  QPointer<Editor> self(this);
  // A second press right after a failed closing save, with nothing changed since, leaves whatever
  // this last try brings; a service that is back by then still gets the changes.
  const bool leave_anyway = leave_armed_rev_ == doc.revision() && doc.dirty();
  // A save already travelling is waited for: freeing the editor would cut it off.
  if (busy) co_await qCoro(this, &Editor::save_ended);
  if (!self) co_return;
  if (doc.dirty()) co_await _save();
  if (!self) co_return;
  if (doc.dirty() && !leave_anyway) {
    leave_armed_rev_ = doc.revision();
    closing_ = false;
    _set_status(QStringLiteral("Save failed (%1). Press ◂ MY GAMES again to leave without saving.")
                    .arg(last_save_status_));
    emit stayed_open();
    co_return;
  }
  // Leaving without saving is the creator's choice: the kept copy goes with it.
  if (recovery_) recovery_->clear();
  emit closed();
  hide();
  deleteLater();
}
