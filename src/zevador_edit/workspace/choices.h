#pragma once
// The choices of the two questions the editor asks over its frame. Whichever is chosen, the other
// side is kept in the game's version history: nothing a creator made is dropped.
#include <QCoro/QCoroTask>

class EditorModel;

namespace workspace {
/// Conflict, keep mine: saves the editor's version over the newer stored one, which stays in the history.
QCoro::Task<> _keep_mine(EditorModel& m);
/// Conflict, take theirs: keeps the editor's version in the history, then loads the stored one.
QCoro::Task<> _take_theirs(EditorModel& m);
/// Recovery, the recovered copy: puts it over the newer save and saves it; the newer save stays in the history.
QCoro::Task<> _use_recovered(EditorModel& m);
/// Recovery, the newer save: keeps the recovered copy in the history and goes on with the save.
QCoro::Task<> _use_saved(EditorModel& m);
}  // namespace workspace
