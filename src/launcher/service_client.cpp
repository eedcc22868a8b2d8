// Requests to the platform service: one reply object per call, a response record for every outcome.
#include "common/json_request.h"
#include "common/settings.h"
#include "launcher/launcher.h"

#include <QPointer>

namespace {
QByteArray body_text(const QString& method, const Json& body) {
  if (!body.empty()) return QByteArray::fromStdString(jr::dump(body));
  return method == u"POST" ? QByteArrayLiteral("{}") : QByteArray();
}
}  // namespace

QCoro::Task<Response> Launcher::_http(QString method, QString path, Json body, bool use_auth, QString if_match) {
  JsonRequest r{method, GAPI() + path, body_text(method, body), std::nullopt, request_timeout_ms};
  if (!if_match.isEmpty()) r.if_match = '"' + if_match.toLatin1() + '"';
  if (use_auth && !_id_token.isEmpty()) r.token = _id_token;
  r.max_answer = answer_cap(method, path);
  QPointer<Launcher> self(this);
  std::optional<Response> answer = co_await json_request(net_, std::move(r));
  if (!self || !answer) co_return Response{};
  // Moved: a game's payload is megabytes of tree, and a copy of it would stall the window.
  co_return std::move(*answer);
}

QCoro::Task<Response> Launcher::_ghttp(QString method, QString path, Json body) {
  co_return co_await _http(std::move(method), std::move(path), std::move(body), true);
}
