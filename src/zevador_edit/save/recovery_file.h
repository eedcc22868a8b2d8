#pragma once
// The recovery file's text: what is kept of unsaved work, for one site, account and game, with the
// stored revision the work started from.
#include "common/json_read.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

namespace recovery {

/// Format version written into every file. Format 1 (no site, no base revision, named after the
/// email as typed) is still read, under its old name.
inline constexpr int FORMAT = 2;

/// Whose work a file holds: the site, the account (its email trimmed and in lower case, as the
/// service keeps it) and the game.
struct Key {
  QString site, account, game;
  /// The key of a game opened from site by the account signed in as email (as typed).
  static Key of(const QString& site, const QString& email, const QString& game);
  bool operator==(const Key&) const = default;
};

/// Unsaved work read back from a recovery file.
struct Recovered {
  Json body;          ///< the save body: "name", "def", "studio" and "template" when it was given
  QDateTime written;  ///< when the file was written (UTC)
  /// The stored revision the work started from; none in a file of format 1, or when the game came
  /// from a service that keeps no revisions.
  std::optional<int64_t> base_revision;
};

/// File name for a key: a hash, so neither part can change the path.
QString file_name(const Key& key);
/// The name format 1 gave the work of an account (email as typed) on a game.
QString legacy_file_name(const QString& account, const QString& game_id);

/// Only the save body's own keys of body; anything else (a token, headers) is left behind.
Json save_keys(const Json& body);

/// The file's text for a save body's JSON text (holding only its own keys), written at written_ms.
QByteArray encode(const Key& key, const std::string& body_text, std::optional<int64_t> base_revision,
                  qint64 written_ms);
/// The same for a body of any keys (only the save body's own reach the file).
QByteArray encode(const Key& key, const Json& body, std::optional<int64_t> base_revision, qint64 written_ms);

/// The recovered work in bytes, or nothing when they are not whole: not JSON, cut short, another
/// format, another site's, account's or game's, or a part of the wrong kind.
std::optional<Recovered> decode(const QByteArray& bytes, const Key& key);
/// The same for a file of format 1 of an account (email as typed) and a game.
std::optional<Recovered> decode_legacy(const QByteArray& bytes, const QString& account, const QString& game_id);

/// The payload with its definition, studio, template and name replaced by the recovered ones.
Json apply_recovered(Json payload, const Recovered& rec);

/// The status line for recovered work: "Recovered unsaved changes from 14:05. SAVE keeps them.".
QString recovered_status(const QDateTime& written, const QDateTime& now = QDateTime::currentDateTime());
/// When work was written, as the status line names it: "14:05", or "3 Mar 09:30" on another day.
QString written_when(const QDateTime& written, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace recovery
