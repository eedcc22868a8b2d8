// Saving the game to the service: the editor's own PUT, one at a time.
#include "zevador_edit/workspace/save.h"

#include "common/json_request.h"
#include "common/settings.h"
#include "common/url.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/save/recovery_store.h"

#include <QPointer>

namespace workspace {
namespace {
// Sends the PUT; the HTTP status, 0 without an answer, -1 when it could not be started.
QCoro::Task<int> put_body(EditorModel& m, QByteArray body) {
  // An id that cannot stand as one path segment is no request.
  if (!segment_ok(m.doc.project_id)) co_return -1;
  JsonRequest r{QStringLiteral("PUT"), GAPI() + QStringLiteral("/projects/") + url_segment(m.doc.project_id),
                std::move(body), m.host()->identity_token(), m.save_timeout_ms, false};
  const std::optional<Response> answer = co_await json_request(m.own_net(), std::move(r));
  co_return answer ? answer->code : -1;
}
}  // namespace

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
  const int status = co_await put_body(m, QByteArray::fromStdString(save_body_text(m.doc, template_override)));
  if (!self) co_return;
  m.busy = false;
  m.last_save_status = status < 0 ? 0 : status;
  if (status < 0) {
    m._set_status(QStringLiteral("Save failed. Check the connection."));
  } else if (status == 200) {
    m.doc.saved(rev);
    if (!m.doc.dirty() && m.recovery()) m.recovery()->clear();
    m._set_status(QStringLiteral("Saved and synced to your game page."));
  } else {
    m._set_status(QStringLiteral("Save failed (%1).").arg(status));
  }
  emit m.save_ended();
}
}  // namespace workspace
