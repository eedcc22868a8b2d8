#pragma once
// The store on the bottom shelf: the SHELVES column, the listing cards and the inspector's store
// texts, the age gate among them.
#include "common/json_read.h"

class Editor;
class QHBoxLayout;
class QWidget;

/// The SHELVES column: one button per shelf, two to a row, the chosen one active.
QWidget* _shelves_column(Editor& ed);
/// The store's content in the shelf row: its one line, or one card per listing.
void _fill_store_shelf(Editor& ed, QHBoxLayout* row);
/// The listing's details and its one action in the inspector.
void _show_store_info(Editor& ed, const Json& listing);
/// The 18+ shelf's age gate in the inspector: the birth year field and CONFIRM.
void _show_adult_gate(Editor& ed);
