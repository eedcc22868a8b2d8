#pragma once
class Editor;
class QVBoxLayout;

/// Fills the tool rail's column with the tools of the editing modes, rebuilt whole each time.
void _build_rail(Editor& ed, QVBoxLayout* rail);
