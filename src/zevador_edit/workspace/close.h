#pragma once
class EditorModel;

namespace workspace {
/// Saves what changed (waiting for a save in flight first), then the model says closed(). A failed
/// save keeps the editor open; a second press right after leaves without saving, and the
/// unsaved work stays kept for the next opening.
void _close(EditorModel& m);
}  // namespace workspace
