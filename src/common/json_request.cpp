#include "common/json_request.h"

#include "common/request_limits.h"
#include "common/url.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {
bool known_method(const QString& m) { return m == u"GET" || m == u"POST" || m == u"PUT" || m == u"DELETE"; }

// Answers from this size on are parsed on a worker thread, so the window keeps drawing: a 10 MB
// game takes tens of milliseconds.
constexpr qsizetype kParseHere = 256 * 1024;

struct Parsed {
  Json data;
  jr::ParseError why = jr::ParseError::none;
};
// Shared, so the awaited result is handed over without copying the tree.
std::shared_ptr<Parsed> parse_answer(const QByteArray& bytes) {
  auto p = std::make_shared<Parsed>();
  p->data = jr::parse_object(std::string_view(bytes.constData(), size_t(bytes.size())), &p->why);
  return p;
}
}  // namespace

QCoro::Task<std::optional<Response>> json_request(QNetworkAccessManager* net, JsonRequest r) {
  // Every call carries a secret (password, token, device secret) or leads to one.
  if (!net || !known_method(r.method) || !may_send_token(r.address)) co_return std::nullopt;
  QNetworkRequest req(QUrl::fromEncoded(r.address.toUtf8(), QUrl::StrictMode));
  if (!req.url().isValid()) co_return std::nullopt;
  // A redirect would carry the token to wherever it points.
  refuse_redirects(req);
  ask_plain_answer(req);
  req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  if (r.token) req.setRawHeader("Authorization", "Bearer " + r.token->toUtf8());
  if (!r.if_match.isEmpty()) req.setRawHeader("If-Match", r.if_match);
  name_client(req);
  const QByteArray verb = r.method.toLatin1();
  QPointer<QNetworkReply> reply = r.body.isNull() ? net->sendCustomRequest(req, verb)
                                                  : net->sendCustomRequest(req, verb, r.body);
  if (!reply) co_return std::nullopt;
  limit_request(reply, r.limit_ms);
  AnswerCap* answer = new AnswerCap(reply, r.max_answer);
  co_await reply.get();
  // The manager's owner went away meanwhile, and the reply with it.
  if (!reply) co_return Response{};
  Response out;
  const auto err = reply->error();
  const QByteArray body = answer->take();
  // A limit that struck after the status line still means no whole answer came.
  if (!answer->over() && err != QNetworkReply::OperationCanceledError && err != QNetworkReply::TimeoutError) {
    out.code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (out.code != 0 && r.read_body) {
      reply->deleteLater();
      // Not a conditional expression: GCC 12 miscompiles a co_await inside one.
      std::shared_ptr<Parsed> p;
      if (body.size() < kParseHere) p = parse_answer(body);
      else p = co_await QtConcurrent::run(parse_answer, body);
      // An answer too large to hold is no answer: the call fails as one that got none, rather
      // than going on with an empty record (an empty game where there was one).
      const bool unreadable = p->why == jr::ParseError::over_budget || p->why == jr::ParseError::out_of_memory;
      if (unreadable) out.code = 0;
      else out.data = std::move(p->data);
      co_return out;
    }
  }
  reply->deleteLater();
  co_return out;
}
