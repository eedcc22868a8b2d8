// Saving the game to the service: the editor's own PUT, one at a time.
#include "common/request_limits.h"
#include "common/settings.h"
#include "common/url.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

#include <QCoro/QCoroNetworkReply>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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
  // An id that cannot stand as one path segment, or a site that may not see the token, is no request.
  const QString address = GAPI() + QStringLiteral("/projects/") + url_segment(doc.project_id);
  if (!segment_ok(doc.project_id) || !may_send_token(address)) co_return -1;
  QNetworkRequest req(QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode));
  if (!req.url().isValid()) co_return -1;
  refuse_redirects(req);
  req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  req.setRawHeader("Authorization", "Bearer " + host_->identity_token().toUtf8());
  if (!net_) net_ = new QNetworkAccessManager(this);
  QPointer<QNetworkReply> reply = net_->put(req, body);
  if (!reply) co_return -1;
  limit_request(reply, save_timeout_ms);
  QPointer<Editor> self(this);
  co_await reply.get();
  if (!self || !reply) co_return 0;
  const auto err = reply->error();
  int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A limit that struck after the status line still means no whole answer came.
  if (err == QNetworkReply::OperationCanceledError || err == QNetworkReply::TimeoutError) status = 0;
  reply->deleteLater();
  co_return status;
}

QString Editor::status_text() const { return status_lbl ? status_lbl->text() : QString(); }
