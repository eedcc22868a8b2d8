#pragma once
// Loading the listings of the chosen shelf, and what the shelf shows meanwhile.
#include "common/service_request.h"
#include "zevador_edit/store/shop_state.h"

#include <QString>

/// GET "/shop", with "?tag=" and the shelf id for a shelf other than all and 18+ (the 18+ shelf
/// asks for everything and keeps the adult listings).
ServiceRequest shelf_request(const QString& tag);

/// Starts a load: the state becomes "loading"; gives the number its answer must bring back.
int begin_load(ShopState& shop);

/// Takes the answer of load number `load` (status 0 also when no token could be had). An answer
/// of a load that a newer one has replaced changes nothing and gives false, so the cards always
/// match the chosen shelf. Status 200 with an "items" list: the listings (only the adult ones on
/// the 18+ shelf), "adultOk", "ready"; anything else: "error", the listings kept.
bool take_shelf_answer(ShopState& shop, int load, int status, const Json& answer);

/// What a shelf button leads to.
enum class ShelfPress {
  Gate,  // the 18+ shelf before the age is confirmed: show the age gate, change nothing
  Load,  // the shelf is chosen: load it and rebuild
};
ShelfPress press_shelf(ShopState& shop, const QString& tag);

/// The shelf's one line instead of cards ("" when there are cards to show).
QString shelf_line(const ShopState& shop);
