#pragma once
#include <QCoro/QCoroTask>

class EditorModel;

namespace workspace {
/// Opens the play test in the browser, saving first; the "LET'S BEGIN" prompt when nothing plays.
QCoro::Task<> _play(EditorModel& m);
/// Shows the "LET'S BEGIN" prompt (never twice).
void _show_begin(EditorModel& m);
/// Hides the prompt when it is shown.
void _hide_begin(EditorModel& m);
}  // namespace workspace
