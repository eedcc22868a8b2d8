#include "zevador_edit/shelf/texture_cache.h"

#include "common/request_limits.h"
#include "common/settings.h"
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
QString svg_of(const Document& doc, const char* table, const QString& id) {
  return jr::text(doc.palette_index.entry(doc.palette, table, id.toStdString()), "svg");
}
}  // namespace

TextureCache::TextureCache(const Document& doc, QObject* parent) : QObject(parent), doc_(doc) {}

const QImage& TextureCache::_blank_image() {
  if (_blank_tex.isNull()) _blank_tex = blank_image(doc_.tile_w, doc_.object_h);
  return _blank_tex;
}

const QImage* TextureCache::_lookup(const QString& key) const {
  const auto it = textures.find(key);
  return it == textures.end() ? nullptr : &it->second;
}

const QImage& TextureCache::_texture(const QString& key, const QString& source) {
  if (const QImage* img = _lookup(key)) return *img;
  if (source_kind(source) == SourceKind::Remote) return _remote_tex(key, remote_source_url(SITE(), source));
  QImage img = decode_source(source);
  return textures.emplace(key, img.isNull() ? _blank_image() : img).first->second;
}

const QImage& TextureCache::_remote_tex(const QString& key, const QString& url) {
  if (const QImage* img = _lookup(key)) return *img;
  if (!_tex_pending.contains(key)) {
    _tex_pending.insert(key);
    if (!url.isEmpty()) _fetch_tex(key, url);  // an address refused as unsafe is never fetched
  }
  return _blank_image();
}

const QImage& TextureCache::_ground_tex(const QString& id) {
  const QString key = QStringLiteral("g:") + id;
  if (const QImage* img = _lookup(key)) return *img;
  return _texture(key, svg_of(doc_, "ground", id));
}

const QImage& TextureCache::_object_tex(const QString& id) {
  const QString key = QStringLiteral("o:") + id;
  if (const QImage* img = _lookup(key)) return *img;
  return _texture(key, svg_of(doc_, "objects", id));
}

const QImage& TextureCache::_sprite_tex(const QString& ref) {
  const QString key = QStringLiteral("s:") + ref;
  if (const QImage* img = _lookup(key)) return *img;
  QString source;
  // An empty reference names no sprite: it must not pick up the picture of any placeable lacking one.
  if (!ref.isEmpty())
    for (const Json& p : doc_.placeables)
      if (jr::text(p, "sprite") == ref) {
        source = jr::text(p, "svg");
        break;
      }
  // A character's reference describes its own image, so it draws even without its placeable.
  if (source.isEmpty()) source = char_sprite_svg(ref);
  return _texture(key, source);
}

void TextureCache::clear() {
  textures.clear();
  _tex_pending.clear();
  scaled.clear();
}

const QImage& TextureCache::ground_art(const std::string& id) { return _ground_tex(QString::fromStdString(id)); }
const QImage& TextureCache::object_art(const std::string& id) { return _object_tex(QString::fromStdString(id)); }
const QImage& TextureCache::sprite_art(const std::string& ref) { return _sprite_tex(QString::fromStdString(ref)); }

void TextureCache::_fetch_tex(const QString& key, const QString& url) {
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkRequest req{QUrl(url)};
  refuse_redirects(req);
  QNetworkReply* reply = net_->get(req);
  if (!reply) return;
  limit_request(reply, timeout_ms_);
  ++in_flight_;
  // Replies are children of net_, itself a child of this cache: closing the editor aborts them,
  // and connections made with this as context never call back into a destroyed cache.
  connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 got, qint64 total) {
    if (got > MAX_IMAGE_BODY || total > MAX_IMAGE_BODY) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, key] { _fetch_done(reply, key); });
}

void TextureCache::_fetch_done(QNetworkReply* reply, const QString& key) {
  reply->deleteLater();
  --in_flight_;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  QImage img;
  if (reply->error() == QNetworkReply::NoError && status == 200) img = decode_remote(reply->readAll());
  if (!img.isNull()) {
    textures[key] = img;
    emit arrived(key);
  }
  emit settled(key);
}
