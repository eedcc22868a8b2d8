#pragma once
class EditorModel;
class QVBoxLayout;
class QWidget;

namespace canvas {
/// Fills the tool rail's column: the tools the rail arms (from the tool table), then rotate and
/// delete, and the two toggles.
void _build_rail(EditorModel& m, QVBoxLayout* rail);
/// Moves the active marks of a rail built before to the armed tool and the toggles.
void _mark_rail(const EditorModel& m, QWidget* rail);
}  // namespace canvas
