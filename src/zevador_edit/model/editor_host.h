#pragma once
// The editor's one door to the account side; the launcher implements it.
#include "common/json_read.h"
#include "common/response.h"

#include <QCoro/QCoroTask>
#include <QString>

class QUrl;

class EditorHost {
 public:
  virtual ~EditorHost() = default;

  /// True when a usable identity token is held, refreshing it first when needed.
  virtual QCoro::Task<bool> _ensure_token() = 0;
  /// A bearer call to GAPI + path; the request belongs to the host and outlives the editor.
  virtual QCoro::Task<Response> _ghttp(QString method, QString path, Json body = Json::object()) = 0;
  /// The identity token held now, for the editor's own requests.
  virtual QString identity_token() const = 0;
  /// The signed-in account's email; empty when there is none (the smoke run).
  virtual QString account_email() const = 0;
  /// Shows an address in the web browser (the play test); gives up silently when none opens.
  virtual void open_url(const QUrl& url) = 0;
};
