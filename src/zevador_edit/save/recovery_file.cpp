#include "zevador_edit/save/recovery_file.h"

#include <QCryptographicHash>
#include <QLocale>

namespace recovery {

namespace {
constexpr const char* BODY_KEYS[] = {"name", "def", "studio", "template"};

bool is_text(const Json& j, const char* key) {
  const Json* v = jr::at(j, key);
  return v && v->is_string();
}
}  // namespace

QString file_name(const QString& account, const QString& game_id) {
  // The account's length comes first, so ("a\nb", "c") and ("a", "b\nc") do not share a file.
  const QByteArray key = (QString::number(account.size()) + QLatin1Char(':') + account + QLatin1Char('\n') + game_id).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex()) +
         QStringLiteral(".json");
}

Json save_keys(const Json& body) {
  Json out = Json::object();
  for (const char* k : BODY_KEYS)
    if (const Json* v = jr::at(body, k)) out[k] = *v;
  return out;
}

QByteArray encode(const QString& account, const QString& game_id, const Json& body, qint64 written_ms) {
  Json file = Json::object();
  file["format"] = FORMAT;
  file["account"] = account.toStdString();
  file["game"] = game_id.toStdString();
  file["writtenAt"] = written_ms;
  file["body"] = save_keys(body);
  return QByteArray::fromStdString(jr::dump(file));
}

std::optional<Recovered> decode(const QByteArray& bytes, const QString& account, const QString& game_id) {
  const Json file = jr::parse(bytes.toStdString());
  if (!file.is_object()) return std::nullopt;
  const Json* format = jr::at(file, "format");
  if (!format || !format->is_number_integer() || format->get<int64_t>() != FORMAT) return std::nullopt;
  // The name is a hash; the names inside make sure a copied or colliding file is not someone else's work.
  if (!is_text(file, "account") || jr::text(file, "account") != account) return std::nullopt;
  if (!is_text(file, "game") || jr::text(file, "game") != game_id) return std::nullopt;
  const Json* at = jr::at(file, "writtenAt");
  if (!at || !at->is_number_integer()) return std::nullopt;
  const Json& body = jr::object(file, "body");
  for (const char* part : {"def", "studio"}) {
    const Json* v = jr::at(body, part);
    if (!v || !v->is_object()) return std::nullopt;
  }
  Recovered rec;
  rec.body = save_keys(body);
  rec.written = QDateTime::fromMSecsSinceEpoch(at->get<int64_t>(), Qt::UTC);
  return rec;
}

Json apply_recovered(Json payload, const Recovered& rec) {
  if (!payload.is_object()) payload = Json::object();
  payload["def"] = jr::object(rec.body, "def");
  payload["studio"] = jr::object(rec.body, "studio");
  if (is_text(rec.body, "name")) payload["name"] = rec.body["name"];
  if (is_text(rec.body, "template")) payload["template"] = rec.body["template"];
  return payload;
}

QString recovered_status(const QDateTime& written, const QDateTime& now) {
  // Hours and minutes are enough for work lost minutes ago; an older file also names its day so
  // "09:30" is not read as this morning. Fixed English words and a 24-hour clock, like the rest of the UI.
  const QDateTime local = written.toLocalTime();
  const bool today = local.date() == now.toLocalTime().date();
  const QString when = QLocale::c().toString(local, today ? QStringLiteral("HH:mm") : QStringLiteral("d MMM HH:mm"));
  return QStringLiteral("Recovered unsaved changes from ") + when + QStringLiteral(". SAVE keeps them.");
}

}  // namespace recovery
