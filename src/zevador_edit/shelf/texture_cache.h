#pragma once
// Decoded images of a game's art by short key, fetched and decoded in the background, held within
// a budget of bytes (the least recently used go first).
#include "zevador_edit/canvas/map_art.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

class Document;
class QNetworkAccessManager;
class QNetworkReply;
class TextureJobs;

class TextureCache final : public QObject, public MapArt {
  Q_OBJECT

 public:
  /// How inline art (SVG text, data addresses) is decoded: at once on the calling thread (offline
  /// renderers), or on worker threads while the placeholder stands in (the editor). Fetched bodies
  /// are always decoded on workers. The character preview's own SVG ("preview:" keys, and a
  /// "char:" sprite no placeable describes) is small and made here, so it is always drawn at once.
  enum class Decoding { AtOnce, InBackground };

  /// A cache for the art of doc, which must outlive it; its fetches and decodes end with it.
  explicit TextureCache(const Document& doc, QObject* parent = nullptr, Decoding decoding = Decoding::AtOnce);
  ~TextureCache() override;

  /// The image for key: cached, else fetched ("t4:" sources) or decoded from source, with the
  /// placeholder handed out until it is ready.
  const QImage& _texture(const QString& key, const QString& source);
  /// The cached image for key, else the shared placeholder while one fetch of url runs.
  const QImage& _remote_tex(const QString& key, const QString& url);
  /// The image of a palette ground id ("g:" key).
  const QImage& _ground_tex(const QString& id);
  /// The image of a palette object id ("o:" key).
  const QImage& _object_tex(const QString& id);
  /// The image of the first placeable carrying this sprite reference ("s:" key), else the
  /// palette's picture of it (its "sprites" table), else the character it describes.
  const QImage& _sprite_tex(const QString& ref);
  /// Forgets every image, pending fetch and decode (the view switch); the placeholder stays.
  void clear();

  /// Whether an image (the blank one for undecodable art) is stored under key.
  bool has(const QString& key) const;
  /// Whether a fetch for key was started since the last clear.
  bool pending(const QString& key) const { return _tex_pending.contains(key); }
  /// Whether key's art could not be had (undecodable, over its budget, or not fetched); it is not
  /// tried again until the cache is emptied.
  bool failed(const QString& key) const;
  /// Fetches and decodes started and not yet ended.
  int in_flight() const;
  /// The per-fetch time-out (30 s unless a test shortens it).
  void set_timeout_ms(int ms) { timeout_ms_ = ms; }
  /// Bytes of decoded images held; at most budget() once each decode has been stored.
  qint64 bytes() const { return bytes_; }
  qint64 budget() const { return budget_; }
  /// The bound on bytes() (TEXTURE_BUDGET at construction); applied with the next image stored.
  void set_budget(qint64 bytes) { budget_ = bytes; }
  /// What one SVG picture may cost.
  void set_svg_budget(const SvgBudget& b) { svg_budget_ = b; }
  /// Calls show with key's image when a pending key's image arrives, while receiver lives.
  void follow(const QString& key, QObject* receiver, std::function<void(const QImage&)> show);

  static QString ground_key(const QString& id) { return QStringLiteral("g:") + id; }
  static QString object_key(const QString& id) { return QStringLiteral("o:") + id; }
  static QString sprite_key(const QString& ref) { return QStringLiteral("s:") + ref; }

  const QImage& ground_art(const std::string& id) override;
  const QImage& object_art(const std::string& id) override;
  const QImage& sprite_art(const std::string& ref) override;

 signals:
  /// An image was stored under key after it was asked for (the canvas redraws).
  void arrived(const QString& key);
  /// A fetch or background decode ended, with an image or without.
  void settled(const QString& key);
  /// key's art was over its budget and is drawn as the placeholder; said once per key.
  void too_heavy(const QString& key);

 private:
  enum class State { Pending, Ready, Blank, Failed };
  struct Entry {
    State state = State::Pending;
    QImage image;       // Ready only
    quint64 used = 0;   // the last lookup, for the least recently used
  };
  struct Follower {
    QPointer<QObject> receiver;
    std::function<void(const QImage&)> show;
  };

  const QImage& _blank_image();
  const QImage* _lookup(const QString& key);
  const QImage& _decode_now(const QString& key, const QString& source);
  void _decode_later(const QString& key, const QString& source);
  void _fetch_tex(const QString& key, const QString& url);
  void _fetch_done(const QString& key, QByteArray body);
  void _decoded(const QString& key, const Decoded& result, bool remote);
  const QImage& _store(const QString& key, const Decoded& result);
  void _fetch_failed(const QString& key);
  void _keep_within_budget(const QString& keep);
  void _tell_followers(const QString& key, const QImage& img);
  ArtLimits _limits() const;

  const Document& doc_;
  const Decoding decoding_;
  QNetworkAccessManager* net_ = nullptr;  // child, made on the first fetch
  TextureJobs* jobs_ = nullptr;           // child
  // Node-based, so references handed out survive later inserts; entries are only evicted when a
  // background result is stored or a turn of the event loop after an image stored at once, never
  // inside a frame that may still hold a reference.
  std::unordered_map<QString, Entry> textures;
  QSet<QString> _tex_pending;
  std::unordered_map<QString, std::vector<Follower>> followers_;
  QImage _blank_tex;
  SvgBudget svg_budget_;
  qint64 budget_;
  qint64 bytes_ = 0;
  quint64 tick_ = 0;
  int timeout_ms_ = 30000;
  int fetching_ = 0;
  bool trim_queued_ = false;
};

/// The status line's one-line notice that key's art was too heavy to draw.
QString heavy_art_notice(const QString& key);
