// Saving the game to the service: the editor's own PUT, one at a time.
#include "common/json_request.h"
#include "common/settings.h"
#include "common/url.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QPointer>

QCoro::Task<> Editor::_save(QString template_override) {
  if (busy) co_return;
  busy = true;
  _set_status(QStringLiteral("Saving..."));
  QPointer<Editor> self(this);
  const bool fresh = host_ && co_await host_->_ensure_token();
  if (!self) co_return;
  if (!fresh) {
    last_save_status_ = 0;
    _set_status(QStringLiteral("Sign in expired. Reopen the creator."));
    busy = false;
    emit save_ended();
    co_return;
  }
  // The body is taken now: edits made while it travels keep the game marked as changed.
  const int64_t rev = doc.revision();
  const int status = co_await put_body(QByteArray::fromStdString(save_body_text(doc, template_override)));
  if (!self) co_return;
  busy = false;
  last_save_status_ = status < 0 ? 0 : status;
  if (status < 0) {
    _set_status(QStringLiteral("Save failed. Check the connection."));
  } else if (status == 200) {
    doc.saved(rev);
    if (!doc.dirty() && recovery_) recovery_->clear();
    _set_status(QStringLiteral("Saved and synced to your game page."));
  } else {
    _set_status(QStringLiteral("Save failed (%1).").arg(status));
  }
  emit save_ended();
}

QCoro::Task<int> Editor::put_body(QByteArray body) {
  // An id that cannot stand as one path segment is no request.
  if (!segment_ok(doc.project_id)) co_return -1;
  JsonRequest r{QStringLiteral("PUT"), GAPI() + QStringLiteral("/projects/") + url_segment(doc.project_id),
                std::move(body), host_->identity_token(), save_timeout_ms, false};
  const std::optional<Response> answer = co_await json_request(own_net(), std::move(r));
  co_return answer ? answer->code : -1;
}

QNetworkAccessManager* Editor::own_net() {
  if (!net_) net_ = new QNetworkAccessManager(this);
  return net_;
}

QString Editor::status_text() const { return status_lbl ? status_lbl->text() : QString(); }
