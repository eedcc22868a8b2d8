#pragma once
#include <QString>

class EditorModel;
class QVBoxLayout;

namespace canvas {
/// Fills the tool rail's column: the tools the rail arms (from the tool table), then rotate and
/// delete, and the two toggles.
void _build_rail(EditorModel& m, QVBoxLayout* rail);
/// What the rail shows of the model (the armed button, the toggles): a rail built for the same
/// state is still right.
QString rail_state(const EditorModel& m);
}  // namespace canvas
