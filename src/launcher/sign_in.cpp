// Email and password sign-in, sign-out, and what every successful sign-in does.
#include "common/settings.h"
#include "common/url.h"
#include "launcher/launcher.h"

#include <QLabel>
#include <QLineEdit>

void Launcher::_do_login() {
  if (busy) return;
  const QString mail = _email_edit->text().trimmed();
  // Not trimmed, unlike the address: spaces can be part of a password.
  const QString password = _pass_edit->text();
  if (mail.isEmpty() || password.isEmpty()) {
    _status->setText(QStringLiteral("Email and password, both."));
    return;
  }
  if (site_refused()) return;
  login_flow(mail, password);
}

QCoro::Task<> Launcher::login_flow(QString mail, QString password) {
  busy = true;
  _status->setText(QStringLiteral("Signing in..."));
  // The launcher may be destroyed during the await; self is null then, and no member may be
  // touched.
  QPointer<Launcher> self(this);
  const Json body = {{"email", mail.toStdString()}, {"password", password.toStdString()}};
  const Response r = co_await _http(QStringLiteral("POST"), QStringLiteral("/editor/auth/login"), body, false);
  if (!self) co_return;
  busy = false;
  if (r.code != 200) {
    _status->setText(QStringLiteral("Wrong email or password. Use your Quillwick account."));
    co_return;
  }
  email = mail;
  // With false, an answer without a refresh token leaves it empty instead of keeping one from an
  // earlier account.
  take_tokens(r.data, false);
  _pass_edit->clear();
  signed_in();
}

void Launcher::signed_in() {
  ++sign_ins_;
  // Writes email and _refresh_token, so both must be set before signed_in() is called.
  _save_session();
  _login_box->hide();
  _who->setText(email);
  _load_projects();
}

void Launcher::_sign_out() {
  // Emptied before _save_session(), which writes whatever these members hold.
  email.clear();
  _refresh_token.clear();
  _id_token.clear();
  _save_session();
  _list_box->hide();
  _login_box->show();
  _who->clear();
  _status->setText(QStringLiteral("Signed out."));
}

// True means stop: the reason is already in the status line, so the caller just returns.
bool Launcher::site_refused() {
  if (may_send_token(GAPI())) return false;
  _status->setText(QStringLiteral("Refused ") + url_host(SITE()) +
                   QStringLiteral(": sign-in needs an https address or this computer."));
  return true;
}
