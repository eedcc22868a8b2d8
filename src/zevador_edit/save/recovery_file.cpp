#include "zevador_edit/save/recovery_file.h"

#include "common/text.h"

#include <QCryptographicHash>
#include <QUrl>

namespace recovery {

namespace {
constexpr const char* BODY_KEYS[] = {"name", "def", "studio", "template"};

bool is_text(const Json& j, const char* key) {
  const Json* v = jr::at(j, key);
  return v && v->is_string();
}

bool text_is(const Json& file, const char* key, const QString& want) {
  return is_text(file, key) && jr::text(file, key) == want;
}

// The parts of a key, each led by its length, so no two keys share a text.
QByteArray key_text(std::initializer_list<QString> parts) {
  QString out;
  for (const QString& p : parts) out += QString::number(p.size()) + QLatin1Char(':') + p + QLatin1Char('\n');
  return out.toUtf8();
}

QString hashed(const QByteArray& key) {
  return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex()) + QStringLiteral(".json");
}

// The common checks of both formats: the body's parts and the write time.
std::optional<Recovered> body_of(const Json& file) {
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

bool format_is(const Json& file, int want) {
  const Json* format = jr::at(file, "format");
  return format && format->is_number_integer() && format->get<int64_t>() == want;
}
}  // namespace

Key Key::of(const QString& site, const QString& email, const QString& game) {
  // One site written two ways is one site: scheme and host in lower case, no trailing slash.
  QUrl url(site.trimmed());
  QString s = site.trimmed();
  if (url.isValid() && !url.host().isEmpty()) {
    url.setScheme(url.scheme().toLower());
    url.setHost(url.host().toLower());
    s = url.toString(QUrl::StripTrailingSlash);
  }
  while (s.endsWith(u'/')) s.chop(1);
  return {s, email.trimmed().toLower(), game};
}

QString file_name(const Key& key) { return hashed(key_text({QStringLiteral("v2"), key.site, key.account, key.game})); }

QString legacy_file_name(const QString& account, const QString& game_id) {
  // Format 1's name: the account's length first, so ("a\nb", "c") and ("a", "b\nc") do not share a file.
  return hashed((QString::number(account.size()) + QLatin1Char(':') + account + QLatin1Char('\n') + game_id).toUtf8());
}

Json save_keys(const Json& body) {
  Json out = Json::object();
  for (const char* k : BODY_KEYS)
    if (const Json* v = jr::at(body, k)) out[k] = *v;
  return out;
}

QByteArray encode(const Key& key, const std::string& body_text, std::optional<int64_t> base_revision,
                  qint64 written_ms) {
  Json head = Json::object();
  head["format"] = FORMAT;
  head["site"] = key.site.toStdString();
  head["account"] = key.account.toStdString();
  head["game"] = key.game.toStdString();
  head["writtenAt"] = written_ms;
  head["baseRevision"] = base_revision ? Json(*base_revision) : Json();
  std::string text = jr::dump(head);
  text.pop_back();  // the body goes in as the text it is, never parsed again
  text += ",\"body\":" + body_text + '}';
  return QByteArray::fromStdString(text);
}

QByteArray encode(const Key& key, const Json& body, std::optional<int64_t> base_revision, qint64 written_ms) {
  return encode(key, jr::dump(save_keys(body)), base_revision, written_ms);
}

std::optional<Recovered> decode(const QByteArray& bytes, const Key& key) {
  const Json file = jr::parse(bytes.toStdString());
  if (!file.is_object() || !format_is(file, FORMAT)) return std::nullopt;
  // The name is a hash; the names inside make sure a copied or colliding file is not someone else's work.
  if (!text_is(file, "site", key.site) || !text_is(file, "account", key.account) || !text_is(file, "game", key.game))
    return std::nullopt;
  const Json* base = jr::at(file, "baseRevision");
  if (!base || !(base->is_null() || (base->is_number_integer() && base->get<int64_t>() >= 1))) return std::nullopt;
  std::optional<Recovered> rec = body_of(file);
  if (rec && !base->is_null()) rec->base_revision = base->get<int64_t>();
  return rec;
}

std::optional<Recovered> decode_legacy(const QByteArray& bytes, const QString& account, const QString& game_id) {
  const Json file = jr::parse(bytes.toStdString());
  if (!file.is_object() || !format_is(file, 1)) return std::nullopt;
  if (!text_is(file, "account", account) || !text_is(file, "game", game_id)) return std::nullopt;
  return body_of(file);
}

Json apply_recovered(Json payload, const Recovered& rec) {
  if (!payload.is_object()) payload = Json::object();
  payload["def"] = jr::object(rec.body, "def");
  payload["studio"] = jr::object(rec.body, "studio");
  if (is_text(rec.body, "name")) payload["name"] = rec.body["name"];
  if (is_text(rec.body, "template")) payload["template"] = rec.body["template"];
  return payload;
}

QString written_when(const QDateTime& written, const QDateTime& now) { return when_label(written, now); }

QString recovered_status(const QDateTime& written, const QDateTime& now) {
  return QStringLiteral("Recovered unsaved changes from ") + written_when(written, now) + QStringLiteral(". SAVE keeps them.");
}

}  // namespace recovery
