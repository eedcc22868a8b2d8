#pragma once
// The bottom shelf's parts, built from the model; the frame replaces each on its own.
class EditorModel;
class QScrollArea;
class QWidget;

namespace shelf {
/// The chips row with the mode's note at its right end.
QWidget* _chips_row(EditorModel& m);
/// Moves the active mark in a chips row built before to the current chip; only the chips whose
/// state changes are restyled.
void _mark_chips(const EditorModel& m, QWidget* row);
/// What stands left of the card row: the store's SHELVES column and the ground column, each
/// followed by its rule; nullptr when the chip and mode show neither.
QWidget* _body_lead(EditorModel& m);
/// Whether a lead column built before (lead may be nullptr) shows other columns than the chip and
/// mode call for now.
bool lead_stale(const EditorModel& m, const QWidget* lead);
/// The row of cards for the chip and mode, scrolling horizontally only.
QScrollArea* _cards_row(EditorModel& m);
/// Moves the active marks of the cards and swatches in part (built before) to what the armed tool
/// holds; nothing is rebuilt, and only the marks that change are repainted.
void _mark_held(const EditorModel& m, QWidget* part);
}  // namespace shelf
