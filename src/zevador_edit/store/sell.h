#pragma once
// Offering one of the creator's generated sprites on the store: the form's checks, the request
// and the texts of its outcome.
#include "common/service_request.h"
#include "zevador_edit/store/shop_state.h"

#include <QString>
#include <cstdint>
#include <optional>

/// The shelves a sprite can be sold on, in the drop-down's order (every shelf but ALL and 18+).
inline constexpr std::array<const char*, 7> SELL_TAGS = {"characters", "creatures", "buildings", "nature",
                                                         "items",      "vehicles",  "other"};
inline constexpr int64_t SELL_MIN = 5, SELL_MAX = 500;  // or 0, a free gift
inline constexpr int DESC_MAX = 140;                    // characters of a listing's description
inline constexpr int LISTING_NAME_MAX = 60;             // characters of a listing's name, as the service takes it

/// What the seller earns on each sale of a listing at price: half, any fraction cut off.
int64_t seller_share(int64_t price);

/// Whether a placeables entry may be sold: an "img:" sprite of the service's that was not bought.
bool may_sell(const Json& entry);

/// The typed price (a typed whole number) when it is 0 or from 5 to 500, else none.
std::optional<int64_t> sell_price_of(const QString& typed);

struct SellOffer {
  QString asset_id;  // the sprite reference without "img:"
  QString name;      // "Sprite" when the entry has none; at most 60 characters
  int64_t price = 0;
  QString tag;       // one of SELL_TAGS
  bool adult = false;
  QString desc;      // at most 140 characters, never cut inside one
};

struct SellCheck {
  std::optional<SellOffer> offer;  // what to send
  QString refusal;                 // the status text when the form is refused; empty: say nothing
};
/// Reads the sell form for entry. An entry that may not be sold gives neither offer nor text; a
/// price outside the rule gives its text. An unknown shelf falls back to "other"; the description is
/// the form's, else the entry's "look".
SellCheck check_sell(const Json& entry, const ShopState& shop);

/// POST "/shop" with the offer for the game.
ServiceRequest sell_request(const QString& game_id, const SellOffer& offer);
/// "Putting it on the shelf..."
QString sell_started_text();
/// The text a sale ends with, accepted (200) or not (any other status, 0 without an answer).
QString sell_status(int status, const SellOffer& offer);
