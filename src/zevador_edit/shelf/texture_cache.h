#pragma once
// Decoded images of a game's art by short key, fetched in the background when remote.
#include "zevador_edit/canvas/map_art.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <unordered_map>

class Document;
class QNetworkAccessManager;
class QNetworkReply;

class TextureCache final : public QObject, public MapArt {
  Q_OBJECT

 public:
  /// A cache for the art of doc, which must outlive it; its fetches end with it.
  explicit TextureCache(const Document& doc, QObject* parent = nullptr);

  /// The image for key: cached, fetched ("t4:" sources) or decoded from source now.
  const QImage& _texture(const QString& key, const QString& source);
  /// The cached image for key, else the shared placeholder while one fetch of url runs.
  const QImage& _remote_tex(const QString& key, const QString& url);
  /// The image of a palette ground id ("g:" key).
  const QImage& _ground_tex(const QString& id);
  /// The image of a palette object id ("o:" key).
  const QImage& _object_tex(const QString& id);
  /// The image of the first placeable carrying this sprite reference ("s:" key).
  const QImage& _sprite_tex(const QString& ref);
  /// Forgets every image and pending fetch (the view switch); the placeholder stays.
  void clear();

  /// Whether an image is stored under key.
  bool has(const QString& key) const { return textures.count(key) > 0; }
  /// Whether a fetch for key was started since the last clear.
  bool pending(const QString& key) const { return _tex_pending.contains(key); }
  /// Fetches started and not yet ended.
  int in_flight() const { return in_flight_; }
  /// The per-fetch time-out (30 s unless a test shortens it).
  void set_timeout_ms(int ms) { timeout_ms_ = ms; }

  const QImage& ground_art(const std::string& id) override;
  const QImage& object_art(const std::string& id) override;
  const QImage& sprite_art(const std::string& ref) override;

 signals:
  /// A fetched image was stored under key (the canvas redraws).
  void arrived(const QString& key);
  /// A fetch ended, with an image or without.
  void settled(const QString& key);

 private:
  const QImage& _blank_image();
  const QImage* _lookup(const QString& key) const;
  void _fetch_tex(const QString& key, const QString& url);
  void _fetch_done(QNetworkReply* reply, const QString& key);

  const Document& doc_;
  QNetworkAccessManager* net_ = nullptr;  // child, made on the first fetch
  // Node-based, so references handed out survive later inserts within a frame.
  std::unordered_map<QString, QImage> textures;
  QSet<QString> _tex_pending;
  QImage _blank_tex;
  int timeout_ms_ = 30000;
  int in_flight_ = 0;
};
