#pragma once
class Editor;
class QVBoxLayout;

/// Fills the side panel's column with the creator's choices, the add button and the cast.
void _build_create_controls(Editor& ed, QVBoxLayout* box);
/// Adds the current character to the cast and the placeables, then says so on the status line.
void _add_character(Editor& ed);
