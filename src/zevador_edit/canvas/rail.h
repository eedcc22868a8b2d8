#pragma once
class EditorModel;
class QVBoxLayout;

namespace canvas {
/// Fills the tool rail's column: the tools the rail arms (from the tool table), then rotate and
/// delete, and the two toggles.
void _build_rail(EditorModel& m, QVBoxLayout* rail);
}  // namespace canvas
