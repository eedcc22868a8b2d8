// The stored account: "email" in the session file, the refresh token in the credential store.
#include "launcher/credential_store.h"
#include "launcher/launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
QString session_path() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/zevador-session.json");
}

Json read_session_file() {
  QFile f(session_path());
  if (!f.open(QIODevice::ReadOnly)) return Json();
  return jr::parse(f.readAll().toStdString());
}
}  // namespace

void Launcher::_load_session() {
  const Json file = read_session_file();
  if (file.is_object()) {
    email = jr::text(file, "email");
    // Files of earlier versions carried the token itself.
    if (jr::at(file, "refreshToken")) _refresh_token = jr::text(file, "refreshToken");
  }
  const cred::Stored stored = cred::read_token(store_timeout_ms);
  if (!stored.token.isEmpty()) _refresh_token = stored.token;
}

void Launcher::_save_session() {
  cred::write_token(_refresh_token);
  const QString path = session_path();
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Written aside and renamed into place: a crash mid-write leaves the old file whole.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  const QByteArray text = QByteArray::fromStdString(jr::dump(Json{{"email", email.toStdString()}}));
  // A short write (full disk) must not replace the old file with part of the new one.
  if (f.write(text) != text.size()) f.cancelWriting();
  f.commit();
}
