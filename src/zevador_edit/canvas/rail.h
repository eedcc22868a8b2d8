#pragma once
class Editor;
class QPushButton;
class QString;
class QVBoxLayout;

/// Fills the tool rail's column with the tools of the editing modes, rebuilt whole each time.
void _build_rail(Editor& ed, QVBoxLayout* rail);
/// A rail button: 38 x 38, its glyph green when active, red under the pointer when it is a danger.
QPushButton* _tool_btn(const QString& glyph, const QString& tooltip, bool active, bool danger);
