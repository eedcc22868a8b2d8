#pragma once
class EditorModel;
class QVBoxLayout;

namespace title {
/// Fills the side panel's column with the title-screen settings.
void build_start_controls(EditorModel& m, QVBoxLayout* box);
}  // namespace title
