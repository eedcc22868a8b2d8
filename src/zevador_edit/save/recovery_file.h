#pragma once
// The recovery file's text: what is kept of unsaved work, for one account and one game.
#include "common/json_read.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace recovery {

/// Format version written into every file; files of another version are ignored.
inline constexpr int FORMAT = 1;

/// Unsaved work read back from a recovery file.
struct Recovered {
  Json body;          ///< the save body: "name", "def", "studio" and "template" when it was given
  QDateTime written;  ///< when the file was written (UTC)
};

/// File name for an account and a game: a hash, so neither can change the path.
QString file_name(const QString& account, const QString& game_id);

/// Only the save body's own keys of body; anything else (a token, headers) is left behind.
Json save_keys(const Json& body);

/// The file's text for body, written at written_ms (Unix milliseconds).
QByteArray encode(const QString& account, const QString& game_id, const Json& body, qint64 written_ms);

/// The recovered work in bytes, or nothing when they are not a file of this format for this account and game.
std::optional<Recovered> decode(const QByteArray& bytes, const QString& account, const QString& game_id);

/// The payload with its definition, studio, template and name replaced by the recovered ones.
Json apply_recovered(Json payload, const Recovered& rec);

/// The status line for recovered work: "Recovered unsaved changes from 14:05. SAVE keeps them.".
QString recovered_status(const QDateTime& written, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace recovery
