#pragma once
class Editor;
class QVBoxLayout;

/// Fills the tool rail's column with the tools of the editing modes.
void _build_rail(Editor& ed, QVBoxLayout* rail);
