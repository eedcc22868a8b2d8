// Sprite generation: the editor's own request, its 300 s deadline, and what the answer adds.
#include "zevador_edit/create/gen_flow.h"

#include "common/request_limits.h"
#include "common/settings.h"
#include "common/uid.h"
#include "common/url.h"
#include "zevador_edit/create/coins.h"
#include "zevador_edit/create/gen_assets.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/create/host_call.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {
int gen_limit_ms = 300000;

struct Answer {
  int status = -1;  // -1: the request could not be started; 0: no answer in time
  Json body = Json::object();
};

// The request belongs to the editor (its manager is the editor's child), so closing the editor
// ends it and nothing is added.
QCoro::Task<Answer> send_generation(Editor& ed, const ServiceRequest& r) {
  const QString address = GAPI() + r.path;
  if (!may_send_token(address)) co_return Answer{};
  QNetworkRequest req(QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode));
  if (!req.url().isValid()) co_return Answer{};
  refuse_redirects(req);
  req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  const QString token = ed.host() ? ed.host()->identity_token() : QString();
  req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  auto* net = new QNetworkAccessManager(&ed);
  QPointer<QNetworkReply> reply = net->post(req, QByteArray::fromStdString(jr::dump(r.body)));
  if (!reply) {
    net->deleteLater();
    co_return Answer{};
  }
  limit_request(reply, gen_limit_ms);
  QPointer<QNetworkAccessManager> alive(net);
  co_await reply.get();
  if (!alive || !reply) co_return Answer{0};
  Answer a{0};
  const auto err = reply->error();
  if (err != QNetworkReply::OperationCanceledError && err != QNetworkReply::TimeoutError) {
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (a.status != 0) a.body = jr::parse_object(reply->readAll().toStdString());
  }
  net->deleteLater();
  co_return a;
}

QCoro::Task<> generate_flow(Editor& ed) {
  switch (gen_start(ed.gen)) {
    case GenStart::Ignore: co_return;
    case GenStart::ShortOfCoins: ed._set_status(gen_short_text(ed.gen.coins)); co_return;
    case GenStart::Send: break;
  }
  const QString prompt = ed.gen.gen_prompt.trimmed();
  QPointer<Editor> self(&ed);
  ed.gen.gen_busy = true;
  ed._set_status(gen_drawing_text());
  ed._rebuild_bottom();
  const bool fresh = co_await host_token(ed);
  if (!self) co_return;
  const auto request = fresh ? gen_request(ed.doc.project_id, prompt) : std::nullopt;
  if (!fresh || !request) {
    ed.gen.gen_busy = false;
    ed._set_status(fresh ? gen_unreachable_text() : sign_in_expired_text());
    ed._rebuild_bottom();
    co_return;
  }
  const Answer a = co_await send_generation(ed, *request);
  if (!self) co_return;
  ed.gen.gen_busy = false;
  if (a.status < 0) {
    ed._set_status(gen_unreachable_text());
    ed._rebuild_bottom();
    co_return;
  }
  const GenAnswer got = read_gen_answer(a.status, a.body);
  if (!add_generated_sprite(ed.doc, prompt, got, _uid(), QDateTime::currentMSecsSinceEpoch())) {
    ed._set_status(gen_status(a.status, a.body, prompt));
    ed._rebuild_bottom();
    co_return;
  }
  ed.gen.gen_prompt.clear();
  ed.doc.touch();
  ed.shelf.chip = QStringLiteral("mine");
  co_await ed._save();
  if (!self) co_return;
  ed._set_status(gen_status(a.status, a.body, prompt));
  _load_me(ed);
  ed._rebuild_bottom();
}
}  // namespace

void _generate_sprite(Editor& ed) { generate_flow(ed); }

void set_gen_limit_ms(int ms) { gen_limit_ms = ms; }
