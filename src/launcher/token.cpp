// The identity token: taken from sign-in and refresh answers, refreshed before it runs out.
#include "launcher/launcher.h"

#include <QDateTime>

namespace {
// In the unit of wall_clock(): a token with the default lifetime is renewed from 3540 after it was
// taken.
constexpr double kRefreshMargin = 60;
constexpr double kDefaultLifetime = 3600;
}  // namespace

// A refresh answer may omit refreshToken; keep_refresh then keeps the present one.
void Launcher::take_tokens(const Json& answer, bool keep_refresh) {
  _id_token = jr::text(answer, "idToken");
  _refresh_token = jr::text(answer, "refreshToken", keep_refresh ? _refresh_token : QString());
  _id_token_exp = wall_clock() + jr::real(answer, "expiresIn", kDefaultLifetime);
}

// False can also mean that the launcher is gone, so callers test their own pointer before using
// members.
QCoro::Task<bool> Launcher::_ensure_token() {
  if (_refresh_token.isEmpty()) co_return false;
  if (!_id_token.isEmpty() && wall_clock() < _id_token_exp - kRefreshMargin) co_return true;
  QPointer<Launcher> self(this);
  const Json body = {{"refreshToken", _refresh_token.toStdString()}};
  const Response r = co_await _http(QStringLiteral("POST"), QStringLiteral("/editor/auth/refresh"), body, false);
  if (!self || r.code != 200) co_return false;
  take_tokens(r.data, true);
  _save_session();
  co_return true;
}
