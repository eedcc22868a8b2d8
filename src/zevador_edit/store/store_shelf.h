#pragma once
// The store on the bottom shelf: the SHELVES column, the listing cards and the inspector's
// store texts, the age gate among them. The shelf hands in its inspector.
#include "common/json_read.h"

#include <QString>

class Editor;
class QBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

/// The shelf's inspector: kicker, name, description and the actions column.
struct InfoTarget {
  QLabel* kicker = nullptr;
  QLabel* name = nullptr;
  QLabel* desc = nullptr;
  QVBoxLayout* actions = nullptr;
};
/// Fills the inspector (kicker in capitals) and empties its actions.
void show_info_in(const InfoTarget& info, const QString& kicker, const QString& name, const QString& desc);

/// The SHELVES column: one button per shelf, two to a row, the chosen one active.
QWidget* _shelves_column(Editor& ed, const InfoTarget& info);
/// The store's content in the shelf row: its one line, or one card per listing.
void _fill_store_shelf(Editor& ed, QBoxLayout* row, const InfoTarget& info);
/// The listing's details and its one action.
void _show_store_info(Editor& ed, const InfoTarget& info, const Json& listing);
/// The 18+ shelf's age gate: the birth year field and CONFIRM.
void _show_adult_gate(Editor& ed, const InfoTarget& info);
