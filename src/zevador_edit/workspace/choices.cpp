// The conflict's and the recovery question's choices, as flows on the model.
#include "zevador_edit/workspace/choices.h"

#include "zevador_edit/document/save_body.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/game_requests.h"
#include "zevador_edit/workspace/save.h"

#include <QPointer>

namespace workspace {
namespace {
using Question = EditorModel::Question;

// The question stays up with one line saying why the choice did not go through.
void not_done(EditorModel& m, Question q, const QString& text) {
  m.ask(q);
  m._set_status(text);
}

QString status_of(const GameAnswer& a) { return QString::number(a.status < 0 ? 0 : a.status); }
}  // namespace

QCoro::Task<> _keep_mine(EditorModel& m) {
  if (m.question != Question::conflict || m.deciding) co_return;
  m.ask(Question::none);
  // Over the revision that refused it: that one stays in the history as a version of its own.
  m.doc.base_revision = m.conflict_revision;
  if (m.recovery()) m.recovery()->set_base_revision(m.doc.base_revision);
  co_await _save(m);
}

QCoro::Task<> _take_theirs(EditorModel& m) {
  if (m.question != Question::conflict || m.deciding) co_return;
  QPointer<EditorModel> self(&m);
  m.deciding = true;
  m.note(Aspect::Prompt);
  m._set_status(QStringLiteral("Keeping your version in the history..."));
  const GameAnswer kept = co_await keep_in_history(m, QByteArray::fromStdString(save_body_text(m.doc)));
  if (!self) co_return;
  if (kept.status != 200) {
    not_done(m, Question::conflict,
             QStringLiteral("Could not keep your version in the history (%1). Nothing changed: choose again.").arg(status_of(kept)));
    co_return;
  }
  m.ask(Question::none);
  std::optional<Json> theirs = co_await fetch_game(m);
  if (!self) co_return;
  if (!theirs) {
    m._set_status(QStringLiteral("Your version is in the history, but theirs did not load. Close and reopen the game."));
    co_return;
  }
  m.replace(std::move(*theirs));
  m._set_status(QStringLiteral("Took the version saved elsewhere. Yours is in the game's version history."));
}

QCoro::Task<> _use_recovered(EditorModel& m) {
  if (m.question != Question::recovery || m.deciding || !m.offered) co_return;
  QPointer<EditorModel> self(&m);
  const recovery::Recovered rec = *m.offered;
  m.ask(Question::none);
  m.take_recovered(rec);
  co_await _save(m);
  if (!self || m.doc.dirty()) co_return;  // the save's own text says why; the copy stays kept
  m._set_status(QStringLiteral("Your recovered copy is saved. The newer save stays in the game's version history."));
}

QCoro::Task<> _use_saved(EditorModel& m) {
  if (m.question != Question::recovery || m.deciding || !m.offered) co_return;
  QPointer<EditorModel> self(&m);
  const recovery::Recovered rec = *m.offered;
  m.deciding = true;
  m.note(Aspect::Prompt);
  m._set_status(QStringLiteral("Keeping your recovered copy in the history..."));
  const GameAnswer kept = co_await keep_in_history(m, QByteArray::fromStdString(jr::dump(recovery::save_keys(rec.body))));
  if (!self) co_return;
  if (kept.status != 200) {
    // The file stays as it is: the next opening offers the copy again.
    not_done(m, Question::recovery,
             QStringLiteral("Could not keep your recovered copy in the history (%1). It stays on this computer: choose again.")
                 .arg(status_of(kept)));
    co_return;
  }
  // The keep moved the game, unchanged, to a newer revision, but a save made elsewhere after this
  // game opened would be in it too: the work stays on the revision the editor shows, which the
  // service still takes while the game holds its text, and answers 409 once it does not.
  if (m.recovery()) m.recovery()->clear();
  m.ask(Question::none);
  m._set_status(QStringLiteral("Opened the newer save. Your recovered copy from ") + recovery::written_when(rec.written) +
                QStringLiteral(" is in the game's version history."));
}
}  // namespace workspace
