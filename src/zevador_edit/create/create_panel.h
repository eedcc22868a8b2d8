#pragma once
class EditorModel;
class QVBoxLayout;

namespace create {
/// Fills the side panel's column with the creator's choices, the add button and the cast.
void _build_create_controls(EditorModel& m, QVBoxLayout* box);
}  // namespace create
