#pragma once
// The store's service flows; their callers do not wait for them.
#include "common/json_read.h"

class Editor;

/// Loads the listings of the chosen shelf and rebuilds the shelf while the store chip is chosen.
void _load_shop(Editor& ed);
/// Sends the typed birth year; an adult answer opens and chooses the 18+ shelf.
void _confirm_adult(Editor& ed);
/// Buys (or adds, when free or owned) a listing into the game, then saves.
void _buy_store_item(Editor& ed, const Json& listing);
/// Removes one's own listing and loads the shelf again.
void _unlist_item(Editor& ed, const Json& listing);
/// Offers a generated sprite (an entry of placeables) on the store with the sell form's values.
void _sell_asset(Editor& ed, const Json& entry);
