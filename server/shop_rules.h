#pragma once
// The store's rules: its shelves, its age rule and what a purchase costs whom.
#include "server/store.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace shop {

/// Shelves a listing can sit on (all of SHOP_TAGS but "all" and "18plus").
bool is_sale_shelf(const std::string& tag);
/// Whether someone born in birth_year has certainly turned 18 by the day `today`:
/// born at the latest on 31 December, so only from that day of the 18th year on.
bool adult_by(int64_t birth_year, const std::tm& today);
/// Whether a seller may ask price: nothing, or a whole number from 5 to 500 Brassbits.
bool price_allowed(int64_t price);
/// What the seller is paid of a sale at price: half, rounded down; the store keeps the rest.
int64_t seller_share(int64_t price);
/// The terms of a purchase: an adult listing is not found by a buyer who has not confirmed their
/// age; an owned asset costs nothing again; a price other than the one the buyer saw (when the
/// request names it) is Changed; else the buyer pays the price if the coins suffice.
Transfer purchase_terms(const Sale& s, std::optional<int64_t> seen_price = std::nullopt);

}  // namespace shop
