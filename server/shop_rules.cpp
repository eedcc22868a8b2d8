/*
 * Decides shelf, age and price questions and purchase terms purely from its arguments, keeping no
 * state that changes and writing nothing itself.
 */
#include "server/shop_rules.h"

#include <array>
#include <cstdint>

namespace shop {

bool is_sale_shelf(const std::string& tag) {
  static const std::array<const char*, 7> shelves = {"characters", "creatures", "buildings", "nature",
                                                     "items",      "vehicles",  "other"};
  for (const char* s : shelves)
    if (tag == s) return true;
  return false;
}

bool adult_by(int64_t birth_year, const std::tm& today) {
  const int64_t year = today.tm_year + 1900;
  if (year - birth_year > 18) return true;
  // Born in 2000: 30 December 2018 gives false, 31 December 2018 and any day of 2019 true.
  return year - birth_year == 18 && today.tm_mon == 11 && today.tm_mday == 31;
}

bool price_allowed(int64_t price) { return price == 0 || (price >= 5 && price <= 500); }

int64_t seller_share(int64_t price) { return price / 2; }

Transfer purchase_terms(const Sale& s, std::optional<int64_t> seen_price) {
  if (!s.found || (s.adult && !s.buyer_adult_ok)) return {Outcome::NotFound};
  // Ownership is settled before price and coins, so a repeat purchase ends Ok even after the price
  // has moved.
  if (s.buyer_owns) return {Outcome::Ok};
  if (seen_price && *seen_price != s.price) return {Outcome::Changed};
  if (s.buyer_coins < s.price) return {Outcome::Short};
  return {Outcome::Ok, s.price, seller_share(s.price)};
}

}  // namespace shop
