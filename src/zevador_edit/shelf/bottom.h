#pragma once
class Editor;
class QVBoxLayout;

/// Fills the bottom shelf's column: chips, cards, levels and the inspector.
void _build_bottom(Editor& ed, QVBoxLayout* bottom);
