#pragma once
class Editor;
class QVBoxLayout;

namespace title {
/// Fills the side panel's column with the title-screen settings.
void build_start_controls(Editor& ed, QVBoxLayout* box);
}  // namespace title
