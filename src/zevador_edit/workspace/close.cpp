// Leaving the editor for the game list without losing what the creator did.
#include "zevador_edit/workspace/close.h"

#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/save.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace workspace {
namespace {
QCoro::Task<> close_flow(EditorModel& m) {
  if (m.closing) co_return;
  m.closing = true;
  QPointer<EditorModel> self(&m);
  // A second press right after a failed closing save, with nothing changed since, leaves whatever
  // this last try brings; a service that is back by then still gets the changes.
  const bool leave_anyway = m.leave_armed_rev == m.doc.revision() && m.doc.dirty();
  // A save already travelling is waited for: freeing the editor would cut it off.
  if (m.busy) co_await qCoro(&m, &EditorModel::save_ended);
  if (!self) co_return;
  if (m.doc.dirty()) co_await _save(m);
  if (!self) co_return;
  if (m.doc.dirty() && !leave_anyway) {
    m.leave_armed_rev = m.doc.revision();
    m.closing = false;
    // A conflict keeps its own question and text on screen.
    if (m.question != EditorModel::Question::conflict)
      m._set_status(QStringLiteral("Save failed (%1). Your changes are kept on this computer. Press ◂ MY GAMES or "
                                   "the window's close button again to leave without saving.")
                        .arg(m.last_save_status));
    emit m.stayed_open();
    co_return;
  }
  // Leaving without saving keeps the kept copy, written now: the next opening offers it again.
  if (m.recovery()) m.recovery()->flush();
  emit m.closed();
}
}  // namespace

void _close(EditorModel& m) { close_flow(m); }
}  // namespace workspace
