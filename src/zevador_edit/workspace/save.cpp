// Saving the game to the service: the editor's own PUT, one at a time, on the revision the work
// started from.
#include "zevador_edit/workspace/save.h"

#include "zevador_edit/document/save_body.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/game_requests.h"

#include <QPointer>

namespace workspace {
namespace {
void landed(EditorModel& m, int64_t rev, const Json& answer) {
  // The next save starts from the revision this one became; an answer naming none leaves saves
  // unguarded rather than guessing.
  m.doc.base_revision = answered_revision(answer);
  if (m.recovery()) m.recovery()->set_base_revision(m.doc.base_revision);
  m.doc.saved(rev);
  if (!m.doc.dirty()) {
    m.history.mark_clean();
    if (m.recovery()) m.recovery()->clear();
  }
  m._set_status(QStringLiteral("Saved and synced to your game page."));
}

void refused(EditorModel& m, const Json& answer) {
  m.conflict_revision = answered_revision(answer).value_or(0);
  m._set_status(conflict_text());
  m.ask(EditorModel::Question::conflict);
}
}  // namespace

QString conflict_text() { return QStringLiteral("This game was changed elsewhere since you opened it."); }

QCoro::Task<> _save(EditorModel& m, QString template_override) {
  if (m.busy) co_return;
  m.busy = true;
  m._set_status(QStringLiteral("Saving..."));
  QPointer<EditorModel> self(&m);
  const bool fresh = m.host() && co_await m.host()->_ensure_token();
  if (!self) co_return;
  if (!fresh) {
    m.last_save_status = 0;
    m._set_status(QStringLiteral("Sign in expired. Reopen the creator."));
    m.busy = false;
    emit m.save_ended();
    co_return;
  }
  // The body is taken now: edits made while it travels keep the game marked as changed.
  const int64_t rev = m.doc.revision();
  const GameAnswer a =
      co_await put_game(m, QByteArray::fromStdString(save_body_text(m.doc, template_override)), m.doc.base_revision);
  if (!self) co_return;
  m.busy = false;
  m.last_save_status = a.status < 0 ? 0 : a.status;
  if (a.status < 0)
    m._set_status(QStringLiteral("Save failed. Check the connection."));
  else if (a.status == 200)
    landed(m, rev, a.data);
  else if (a.status == 409)
    refused(m, a.data);
  else
    m._set_status(QStringLiteral("Save failed (%1).").arg(a.status));
  emit m.save_ended();
}
}  // namespace workspace
