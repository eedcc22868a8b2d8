#pragma once
// The inspector at the right of the bottom shelf, built from the model's inspector state.
class EditorModel;
class QWidget;
struct InspectorState;

namespace shelf {
/// The inspector column: the texts shown (the preview's, else the chosen card's) and the chosen
/// card's actions, which act on that card. Its width is fixed, so no text moves the card row.
QWidget* _build_inspector(EditorModel& m);
/// Writes the texts the state shows into an inspector built before, leaving its actions alone.
void show_texts(QWidget* inspector, const InspectorState& state);
/// Shows the state in an inspector built before when neither holds actions (only texts changed);
/// false, changing nothing, when it must be built anew.
bool show_in_place(QWidget* inspector, const InspectorState& state);
}  // namespace shelf
