#pragma once
// The editor's own requests about its game: the save, keeping a copy in the version history, and
// fetching the game again. Each belongs to the editor and ends with it.
#include "common/json_read.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>

class EditorModel;

namespace workspace {
/// A request's outcome: the status (0 without an answer, -1 when it could not be started) and the
/// answer's body when it is a JSON object.
struct GameAnswer {
  int status = -1;
  Json data = Json::object();
};

/// PUT of a save body's text on the stored revision base (If-Match), or unguarded without one.
QCoro::Task<GameAnswer> put_game(EditorModel& m, QByteArray body, std::optional<int64_t> base);
/// Keeps a save body's text in the game's version history without making it current.
QCoro::Task<GameAnswer> keep_in_history(EditorModel& m, QByteArray body);
/// The game's payload as the service serves it now (a fresh token first); nothing when it did not
/// come with 200.
QCoro::Task<std::optional<Json>> fetch_game(EditorModel& m);
/// The "revision" an answer names, when it is a whole number from 1.
std::optional<int64_t> answered_revision(const Json& data);
}  // namespace workspace
