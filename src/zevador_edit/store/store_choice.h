#pragma once
// What pressing the store's shelf buttons and listing cards chooses for the inspector.
#include "common/json_read.h"
#include "zevador_edit/shelf/inspector_state.h"

#include <QString>

class EditorModel;

namespace store {
/// The inspector's choice of a listing: its texts and its one action, acting on that listing.
InspectorChoice listing_choice(const Json& listing);
/// The key of a listing's card.
QString listing_key(const Json& listing);
/// A listing's card pressed: the inspector shows the listing and its action.
void _show_store_info(EditorModel& m, const Json& listing);
/// The inspector shows the 18+ shelf's age gate.
void _show_adult_gate(EditorModel& m);
/// A shelf button pressed: the 18+ shelf before the age is confirmed shows the age gate and changes
/// nothing else; any other shelf becomes the chosen one and loads.
void press_shelf_button(EditorModel& m, const QString& tag);
}  // namespace store
