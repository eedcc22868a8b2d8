#pragma once
// The store's service flows on the model; their callers do not wait for them.
#include "common/json_read.h"

class EditorModel;

namespace store {
/// Loads the listings of the chosen shelf; the shelf shows them while the store chip is chosen.
void _load_shop(EditorModel& m);
/// Sends the typed birth year; an adult answer opens and chooses the 18+ shelf.
void _confirm_adult(EditorModel& m);
/// Buys (or adds, when free or owned) a listing into the game, then saves.
void _buy_store_item(EditorModel& m, const Json& listing);
/// Removes one's own listing and loads the shelf again.
void _unlist_item(EditorModel& m, const Json& listing);
/// Offers a generated sprite (an entry of placeables) on the store with the sell form's values.
void _sell_asset(EditorModel& m, const Json& entry);
}  // namespace store
