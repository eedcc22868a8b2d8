#pragma once
// Choosing and adding levels from the shelf.
class EditorModel;

namespace shelf {
/// Makes the game's level at index current, keeping camera and zoom.
void _open_level(EditorModel& m, int index);
/// Adds a copy of the ready-made level at index of level_presets; nothing for an unusable one.
void _add_preset_level(EditorModel& m, int index);
/// Adds a blank level named after the number of levels it makes.
void _add_blank_level(EditorModel& m);
/// The model's side of adding a level: nothing selected, the chip back to "all".
void _level_added(EditorModel& m);
}  // namespace shelf
