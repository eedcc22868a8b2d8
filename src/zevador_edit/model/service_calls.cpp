#include "zevador_edit/model/service_calls.h"

#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"

namespace service {
QCoro::Task<Response> call(EditorModel& m, ServiceRequest r) {
  // The host outlives the editor, so holding it across the wait is safe even if the editor goes.
  EditorHost* host = m.host();
  if (!host) co_return Response{};
  // Named first: GCC 12 mishandles temporaries made inside a co_await expression.
  Json body = r.body.is_null() ? Json::object() : std::move(r.body);
  Response answer = co_await host->_ghttp(r.method, r.path, std::move(body));
  co_return answer;
}

QCoro::Task<bool> fresh_token(EditorModel& m) {
  EditorHost* host = m.host();
  if (!host) co_return false;
  co_return co_await host->_ensure_token();
}
}  // namespace service
