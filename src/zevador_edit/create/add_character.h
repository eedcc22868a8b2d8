#pragma once
class EditorModel;

namespace create {
/// Adds the current character to the cast and the placeables, then says so on the status line.
void _add_character(EditorModel& m);
}  // namespace create
