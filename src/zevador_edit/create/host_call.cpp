#include "zevador_edit/create/host_call.h"

#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

QCoro::Task<Response> host_call(Editor& ed, ServiceRequest r) {
  // The host outlives the editor, so holding it across the wait is safe even if the editor goes.
  EditorHost* host = ed.host();
  if (!host) co_return Response{};
  // Named first: GCC 12 mishandles temporaries made inside a co_await expression.
  Json body = r.body.is_null() ? Json::object() : std::move(r.body);
  Response answer = co_await host->_ghttp(r.method, r.path, std::move(body));
  co_return answer;
}

QCoro::Task<bool> host_token(Editor& ed) {
  EditorHost* host = ed.host();
  if (!host) co_return false;
  co_return co_await host->_ensure_token();
}
