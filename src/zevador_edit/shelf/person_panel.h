#pragma once
// The inspector's fields for the one placed person selected on the canvas: what the play page reads
// of its kind, each change one undo step of the level.
class EditorModel;
class QWidget;

namespace shelf {
/// The fields of the selected person, or nullptr when the selection is not one placed entity.
QWidget* _person_panel(EditorModel& m);
/// Names the selected person in the inspector's texts, until the pointer brings a card's texts.
void show_person_texts(QWidget* inspector, const EditorModel& m);
/// Whether the inspector shows fields that no longer match the selected person (an undo, a drag,
/// another person): it is then built again.
bool person_panel_stale(const QWidget* inspector, const EditorModel& m);
}  // namespace shelf
