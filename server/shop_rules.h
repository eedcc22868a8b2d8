#pragma once
// The store's shelves and its age rule.
#include <cstdint>
#include <ctime>
#include <string>

/// Shelves a listing can sit on (all of SHOP_TAGS but "all" and "18plus").
bool is_sale_shelf(const std::string& tag);
/// Whether someone born in birth_year has certainly turned 18 by the day `today`:
/// born at the latest on 31 December, so only from that day of the 18th year on.
bool adult_by(int64_t birth_year, const std::tm& today);
