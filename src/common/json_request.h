#pragma once
// One JSON request to the service, by the rules every such request follows: no redirects, a limit
// on the whole request, and the bearer token only where it may go.
#include "common/request_limits.h"
#include "common/response.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QNetworkAccessManager;

struct JsonRequest {
  QString method;   ///< GET, POST, PUT or DELETE
  QString address;  ///< the whole address, path already escaped
  QByteArray body;  ///< null: no body
  std::optional<QString> token;  ///< sent as "Authorization: Bearer " + token when present
  int limit_ms = 30000;
  bool read_body = true;  ///< false: the answer's body is left unread
  qint64 max_answer = SMALL_ANSWER_MAX;  ///< a longer answer counts as none
  QByteArray if_match;  ///< sent as If-Match when not empty (the revision an edit started from)
};

/// Sends r through net. Nothing when the request could not be started (an unknown method, an
/// address that is invalid or may not see a token); otherwise the status, 0 when no whole answer
/// came within the limit or it was longer than max_answer, and the body when it is a JSON object.
QCoro::Task<std::optional<Response>> json_request(QNetworkAccessManager* net, JsonRequest r);
