// Requests to the platform service: one reply object per call, a response record for every outcome.
#include "common/request_limits.h"
#include "common/settings.h"
#include "common/url.h"
#include "launcher/launcher.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
bool known_method(const QString& m) {
  return m == u"GET" || m == u"POST" || m == u"PUT" || m == u"DELETE";
}

QByteArray body_text(const QString& method, const Json& body) {
  if (!body.empty()) return QByteArray::fromStdString(jr::dump(body));
  return method == u"POST" ? QByteArrayLiteral("{}") : QByteArray();
}

QNetworkReply* send(QNetworkAccessManager* net, const QNetworkRequest& req, const QString& method,
                    const QByteArray& body) {
  const QByteArray verb = method.toLatin1();
  if (body.isNull()) return net->sendCustomRequest(req, verb);
  return net->sendCustomRequest(req, verb, body);
}

Response read_reply(QNetworkReply* reply) {
  Response r;
  const auto err = reply->error();
  // A time-out after the status line arrived still means no whole answer came.
  if (err == QNetworkReply::OperationCanceledError || err == QNetworkReply::TimeoutError) return r;
  r.code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (r.code != 0) r.data = jr::parse_object(reply->readAll().toStdString());
  return r;
}
}  // namespace

QCoro::Task<Response> Launcher::_http(QString method, QString path, Json body, bool use_auth) {
  const QString address = GAPI() + path;
  // Every call carries a secret (password, token, device secret) or leads to one.
  if (!known_method(method) || !may_send_token(address)) co_return Response{};
  QNetworkRequest req(QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode));
  if (!req.url().isValid()) co_return Response{};
  // A redirect would carry the token to wherever it points.
  refuse_redirects(req);
  req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  if (use_auth && !_id_token.isEmpty()) req.setRawHeader("Authorization", "Bearer " + _id_token.toUtf8());
  QPointer<QNetworkReply> reply = send(net_, req, method, body_text(method, body));
  if (!reply) co_return Response{};
  limit_request(reply, request_timeout_ms);
  QPointer<Launcher> self(this);
  co_await reply.get();
  if (!self || !reply) co_return Response{};
  const Response r = read_reply(reply);
  reply->deleteLater();
  co_return r;
}

QCoro::Task<Response> Launcher::_ghttp(QString method, QString path, Json body) {
  co_return co_await _http(std::move(method), std::move(path), std::move(body), true);
}
