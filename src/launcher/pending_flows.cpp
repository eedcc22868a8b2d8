// Service flows that are not wired yet: each does nothing, so the window works without a service.
#include "launcher/launcher.h"

QCoro::Task<Response> Launcher::_http(QString, QString, Json, bool) { co_return Response{}; }
QCoro::Task<Response> Launcher::_ghttp(QString method, QString path, Json body) {
  co_return co_await _http(std::move(method), std::move(path), std::move(body), true);
}
QCoro::Task<bool> Launcher::_ensure_token() { co_return false; }
void Launcher::_load_session() {}
void Launcher::_save_session() {}
void Launcher::_do_login() {}
void Launcher::_google_login() {}
void Launcher::_load_projects() {}
void Launcher::_register_protocol() {}
