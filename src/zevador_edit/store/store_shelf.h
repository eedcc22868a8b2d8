#pragma once
// The store on the bottom shelf: the SHELVES column, the listing cards, and the inspector's store
// actions, the age gate among them.
#include "common/json_read.h"

class EditorModel;
class QHBoxLayout;
class QWidget;

namespace store {
/// The SHELVES column: one button per shelf, two to a row, the chosen one active.
QWidget* _shelves_column(EditorModel& m);
/// The store's content in the shelf row: its one line, or one card per listing.
void _fill_store_shelf(EditorModel& m, QHBoxLayout* row);
/// The inspector's one action for a listing: REMOVE LISTING for one's own, else the buy button.
QWidget* _listing_action(EditorModel& m, const Json& listing);
/// The age gate's row: the birth year field and CONFIRM.
QWidget* _age_gate_row(EditorModel& m);
}  // namespace store
