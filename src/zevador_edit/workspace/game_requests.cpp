/*
 * Carries the game's requests to the service and turns each outcome into a plain value. Both
 * writes share send(), which builds the address, token and headers, while the read goes through
 * the host. A function that waits for a fresh token holds a QPointer and tests it afterwards,
 * because the model may be deleted during the wait.
 */
#include "zevador_edit/workspace/game_requests.h"

#include "common/json_request.h"
#include "common/settings.h"
#include "common/url.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"

#include <QPointer>

namespace workspace {
namespace {
QCoro::Task<GameAnswer> send(EditorModel& m, QString method, QString below_game, QByteArray body,
                             std::optional<int64_t> base) {
  // An id that cannot stand as one path segment is no request.
  if (!m.host() || !segment_ok(m.doc.project_id)) co_return GameAnswer{};
  JsonRequest r{method, GAPI() + QStringLiteral("/projects/") + url_segment(m.doc.project_id) + below_game,
                std::move(body), m.host()->identity_token(), m.save_timeout_ms};
  // The revision travels as a quoted entity tag: base 7 is sent as "7". Without a base the header
  // stays unset.
  if (base) r.if_match = '"' + QByteArray::number(qlonglong(*base)) + '"';
  const std::optional<Response> answer = co_await json_request(m.own_net(), std::move(r));
  if (!answer) co_return GameAnswer{};
  co_return GameAnswer{answer->code, answer->data};
}
}  // namespace

QCoro::Task<GameAnswer> put_game(EditorModel& m, QByteArray body, std::optional<int64_t> base) {
  co_return co_await send(m, QStringLiteral("PUT"), QString(), std::move(body), base);
}

QCoro::Task<GameAnswer> keep_in_history(EditorModel& m, QByteArray body) {
  QPointer<EditorModel> self(&m);
  const bool fresh = m.host() && co_await m.host()->_ensure_token();
  // Status 0 here, unlike send()'s default of -1 for a request it refuses.
  if (!self || !fresh) co_return GameAnswer{0};
  co_return co_await send(m, QStringLiteral("POST"), QStringLiteral("/versions"), std::move(body), std::nullopt);
}

QCoro::Task<std::optional<Json>> fetch_game(EditorModel& m) {
  QPointer<EditorModel> self(&m);
  EditorHost* host = m.host();
  const bool fresh = host && co_await host->_ensure_token();
  // self is tested first: once the model is gone, m refers to nothing and m.doc must not be read.
  if (!self || !fresh || !segment_ok(m.doc.project_id)) co_return std::nullopt;
  Response r = co_await host->_ghttp(QStringLiteral("GET"), QStringLiteral("/editor/") + url_segment(m.doc.project_id));
  if (!self || r.code != 200) co_return std::nullopt;
  co_return std::move(r.data);
}

std::optional<int64_t> answered_revision(const Json& data) { return Document::revision_of(data); }
}  // namespace workspace
