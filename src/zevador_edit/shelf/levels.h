#pragma once
// Choosing and adding levels from the shelf.
class Editor;

/// Makes the game's level at index current, keeping camera and zoom.
void _open_level(Editor& ed, int index);
/// Adds a copy of the ready-made level at index of level_presets; nothing for an unusable one.
void _add_preset_level(Editor& ed, int index);
/// Adds a blank level named after the number of levels it makes.
void _add_blank_level(Editor& ed);
/// The editor's side of adding a level: nothing selected, chip back to "all", shelf and rail rebuilt.
void _level_added(Editor& ed);
