#pragma once
#include <QCoro/QCoroTask>
#include <QString>

class EditorModel;

namespace workspace {
/// PUT of the save body on the revision the work started from; ends when the answer came or the
/// save refused to start (already busy). Outcome: the document's dirty() and the status line; a
/// game changed elsewhere meanwhile asks the conflict question instead of overwriting it.
QCoro::Task<> _save(EditorModel& m, QString template_override = {});
/// "This game was changed elsewhere since you opened it."
QString conflict_text();
}  // namespace workspace
