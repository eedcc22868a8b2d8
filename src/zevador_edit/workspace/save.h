#pragma once
#include <QCoro/QCoroTask>
#include <QString>

class EditorModel;

namespace workspace {
/// PUT of the save body; ends when the answer came or the save refused to start (already busy).
/// Outcome: the document's dirty() and the status line.
QCoro::Task<> _save(EditorModel& m, QString template_override = {});
}  // namespace workspace
