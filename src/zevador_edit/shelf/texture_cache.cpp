#include "zevador_edit/shelf/texture_cache.h"

#include "common/request_limits.h"
#include "common/settings.h"
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_budget.h"
#include "zevador_edit/shelf/texture_jobs.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
QString svg_of(const Document& doc, const char* table, const QString& id) {
  return jr::text(doc.palette_index.entry(doc.palette, table, id.toStdString()), "svg");
}

// The character preview draws the editor's own SVG: it is small, so it never waits.
bool own_art(const QString& key) { return key.startsWith(u"preview:"); }

// One side of the largest box art is drawn in: the canvas at its closest zoom on this screen,
// and never under 256 pixels, so the cards of a tiny palette still get a sharp picture.
int box_side(double units) {
  const double dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  const double px = units * ZOOM_MAX * dpr;
  return std::isfinite(px) ? int(std::clamp(std::ceil(px), 256.0, double(MAX_IMAGE_SIDE))) : MAX_IMAGE_SIDE;
}

// What a key names, for a notice: "ground \"grass\"".
QString what_key_names(const QString& key) {
  static const std::pair<const char*, const char*> kinds[] = {
      {"g:", "ground"}, {"o:", "object"}, {"s:", "sprite"}, {"shop:", "store picture"}, {"preview:", "character"}};
  for (const auto& [prefix, kind] : kinds)
    if (key.startsWith(QLatin1String(prefix))) {
      QString id = key.mid(qsizetype(qstrlen(prefix)));
      if (id.size() > 40) id = id.left(39) + u'…';
      return QLatin1String(kind) + QStringLiteral(" \"") + id + u'"';
    }
  return QStringLiteral("a picture");
}
}  // namespace

TextureCache::TextureCache(const Document& doc, QObject* parent, Decoding decoding)
    : QObject(parent), doc_(doc), decoding_(decoding), jobs_(new TextureJobs(this)), budget_(TEXTURE_BUDGET()) {
  connect(jobs_, &TextureJobs::done, this, [this](const QString& key, const Decoded& result) {
    _decoded(key, result, _tex_pending.contains(key));
  });
}

TextureCache::~TextureCache() = default;

ArtLimits TextureCache::_limits() const {
  ArtLimits l;
  l.box = QSize(box_side(doc_.tile_w), box_side(std::max(doc_.object_h, doc_.tile_h + 12)));
  l.svg = svg_budget_;
  return l;
}

const QImage& TextureCache::_blank_image() {
  if (_blank_tex.isNull()) _blank_tex = blank_image(doc_.tile_w, doc_.object_h);
  return _blank_tex;
}

const QImage* TextureCache::_lookup(const QString& key) {
  const auto it = textures.find(key);
  if (it == textures.end()) return nullptr;
  Entry& e = it->second;
  if (e.state != State::Ready) return &_blank_image();
  e.used = ++tick_;
  return &e.image;
}

bool TextureCache::has(const QString& key) const {
  const auto it = textures.find(key);
  return it != textures.end() && (it->second.state == State::Ready || it->second.state == State::Blank);
}

bool TextureCache::failed(const QString& key) const {
  const auto it = textures.find(key);
  return it != textures.end() && (it->second.state == State::Blank || it->second.state == State::Failed);
}

int TextureCache::in_flight() const { return fetching_ + jobs_->active(); }

const QImage& TextureCache::_texture(const QString& key, const QString& source) {
  if (const QImage* img = _lookup(key)) return *img;
  if (source_kind(source) == SourceKind::Remote) return _remote_tex(key, remote_source_url(SITE(), source));
  if (decoding_ == Decoding::AtOnce || own_art(key) || source.isEmpty()) return _decode_now(key, source);
  _decode_later(key, source);
  return _blank_image();
}

const QImage& TextureCache::_decode_now(const QString& key, const QString& source) {
  const Decoded d = decode_art(source, _limits());
  if (d.over_budget) emit too_heavy(key);
  const QImage& img = _store(key, d);
  // Eviction waits for the next turn: this frame may still hold references to older images.
  if (bytes_ > budget_ && !trim_queued_) {
    trim_queued_ = true;
    QTimer::singleShot(0, this, [this] {
      trim_queued_ = false;
      _keep_within_budget(QString());
    });
  }
  return img;
}

void TextureCache::_decode_later(const QString& key, const QString& source) {
  textures[key] = Entry{};
  ArtLimits limits = _limits();
  jobs_->submit(key, [source, limits](const std::atomic<bool>& cancel) mutable {
    limits.cancel = &cancel;
    return decode_art(source, limits);
  });
}

const QImage& TextureCache::_store(const QString& key, const Decoded& result) {
  Entry& e = textures[key];
  if (e.state == State::Ready) bytes_ -= e.image.sizeInBytes();
  if (result.image.isNull()) {
    e = Entry{State::Blank};
    return _blank_image();
  }
  e = Entry{State::Ready, result.image, ++tick_};
  bytes_ += e.image.sizeInBytes();
  return e.image;
}

const QImage& TextureCache::_remote_tex(const QString& key, const QString& url) {
  if (const QImage* img = _lookup(key)) return *img;
  if (!_tex_pending.contains(key)) {
    _tex_pending.insert(key);
    textures[key] = Entry{};
    // An address refused as unsafe is never fetched.
    if (url.isEmpty()) textures[key].state = State::Failed;
    else _fetch_tex(key, url);
  }
  return _blank_image();
}

const QImage& TextureCache::_ground_tex(const QString& id) {
  const QString key = ground_key(id);
  if (const QImage* img = _lookup(key)) return *img;
  return _texture(key, svg_of(doc_, "ground", id));
}

const QImage& TextureCache::_object_tex(const QString& id) {
  const QString key = object_key(id);
  if (const QImage* img = _lookup(key)) return *img;
  return _texture(key, svg_of(doc_, "objects", id));
}

const QImage& TextureCache::_sprite_tex(const QString& ref) {
  const QString key = sprite_key(ref);
  // Pending and failed keys are entries too, so a rebuild neither fetches nor decodes them again.
  if (const QImage* img = _lookup(key)) return *img;
  // An empty reference names no sprite: it must not pick up the picture of any placeable lacking one.
  const Json* carrier = doc_.sprite_index.find(doc_.placeables, ref);
  QString source = carrier ? jr::text(*carrier, "svg") : QString();
  // The palette's own sprites (the house kit's coin and heart) draw what no placeable carries.
  if (source.isEmpty() && !ref.isEmpty()) source = svg_of(doc_, "sprites", ref);
  // A character's reference describes its own image, so it draws even without its placeable.
  if (source.isEmpty()) return _decode_now(key, char_sprite_svg(ref));
  return _texture(key, source);
}

void TextureCache::clear() {
  jobs_->drop_all();
  textures.clear();
  _tex_pending.clear();
  followers_.clear();  // the views that waited are rebuilt from the new palette
  bytes_ = 0;
  scaled.clear();
}

const QImage& TextureCache::ground_art(const std::string& id) { return _ground_tex(QString::fromStdString(id)); }
const QImage& TextureCache::object_art(const std::string& id) { return _object_tex(QString::fromStdString(id)); }
const QImage& TextureCache::sprite_art(const std::string& ref) { return _sprite_tex(QString::fromStdString(ref)); }

void TextureCache::_fetch_tex(const QString& key, const QString& url) {
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkRequest req{QUrl(url)};
  refuse_redirects(req);
  ask_plain_answer(req);
  QNetworkReply* reply = net_->get(req);
  if (!reply) return _fetch_failed(key);
  limit_request(reply, timeout_ms_);
  auto* body = new AnswerCap(reply, MAX_IMAGE_BODY);
  ++fetching_;
  // Replies are children of net_, itself a child of this cache: closing the editor aborts them,
  // and connections made with this as context never call back into a destroyed cache.
  connect(reply, &QNetworkReply::finished, this, [this, reply, key, body] {
    reply->deleteLater();
    --fetching_;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray bytes = body->take();
    if (reply->error() != QNetworkReply::NoError || status != 200 || body->over()) return _fetch_failed(key);
    _fetch_done(key, std::move(bytes));
  });
}

void TextureCache::_fetch_done(const QString& key, QByteArray body) {
  // A fetch that outlived an emptying of the cache lands in the new table, still as a fetched key.
  _tex_pending.insert(key);
  if (!textures.count(key)) textures[key] = Entry{};
  ArtLimits limits = _limits();
  jobs_->submit(key, [body = std::move(body), limits](const std::atomic<bool>& cancel) mutable {
    limits.cancel = &cancel;
    return decode_remote_art(body, limits);
  });
}

void TextureCache::_fetch_failed(const QString& key) {
  // The key stays pending: the placeholder remains until the cache is emptied.
  const auto it = textures.find(key);
  if (it != textures.end() && it->second.state == State::Pending) it->second.state = State::Failed;
  emit settled(key);
}

void TextureCache::_decoded(const QString& key, const Decoded& result, bool remote) {
  if (remote && result.image.isNull()) return _fetch_failed(key);
  if (result.over_budget) emit too_heavy(key);
  const QImage& img = _store(key, result);
  _keep_within_budget(key);
  if (!result.image.isNull()) {
    _tell_followers(key, img);
    emit arrived(key);
  }
  emit settled(key);
}

void TextureCache::_keep_within_budget(const QString& keep) {
  while (bytes_ > budget_) {
    auto oldest = textures.end();
    for (auto it = textures.begin(); it != textures.end(); ++it)
      if (it->second.state == State::Ready && it->first != keep && (oldest == textures.end() || it->second.used < oldest->second.used))
        oldest = it;
    if (oldest == textures.end()) return;
    bytes_ -= oldest->second.image.sizeInBytes();
    // An evicted remote image may be fetched again when it is next asked for.
    _tex_pending.remove(oldest->first);
    textures.erase(oldest);
  }
}

void TextureCache::follow(const QString& key, QObject* receiver, std::function<void(const QImage&)> show) {
  const auto it = textures.find(key);
  if (!receiver || it == textures.end() || it->second.state != State::Pending) return;
  std::vector<Follower>& list = followers_[key];
  // Shelves are rebuilt often: followers gone with their cards make room first.
  list.erase(std::remove_if(list.begin(), list.end(), [](const Follower& f) { return f.receiver.isNull(); }), list.end());
  list.push_back({receiver, std::move(show)});
}

void TextureCache::_tell_followers(const QString& key, const QImage& img) {
  const auto it = followers_.find(key);
  if (it == followers_.end()) return;
  const std::vector<Follower> list = std::move(it->second);
  followers_.erase(it);
  for (const Follower& f : list)
    if (f.receiver) f.show(img);
}

QString heavy_art_notice(const QString& key) {
  return QStringLiteral("Too detailed to draw, shown blank: ") + what_key_names(key) + u'.';
}
