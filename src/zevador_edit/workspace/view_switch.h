#pragma once
#include <QCoro/QCoroTask>
#include <QString>

class EditorModel;

namespace workspace {
/// Saves with the other view, reloads the payload and sets the editor up again.
QCoro::Task<> _switch_template(EditorModel& m, QString next);
}  // namespace workspace
