// The store's shelf names and its age rule.
#include "server/shop_rules.h"

#include <gtest/gtest.h>

namespace {
// std::tm counts years from 1900 and months from 0, so day(2025, 6, 1) holds 125, 5 and 1.
std::tm day(int year, int month, int mday) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = mday;
  return t;
}

struct AgeRow {
  int64_t born;
  std::tm today;
  bool adult;
};

class Ages : public ::testing::TestWithParam<AgeRow> {};

TEST_P(Ages, CountOnlyCertainBirthdays) { EXPECT_EQ(shop::adult_by(GetParam().born, GetParam().today), GetParam().adult); }

// With just a birth year known, an eighteenth birthday is certain only on the last day of the
// year. Someone born in 2007 is refused on 30 December 2025 and accepted on the 31st, while 2006
// is accepted in June. A birth year in the future is refused.
INSTANTIATE_TEST_SUITE_P(Table, Ages, ::testing::Values(
    AgeRow{2006, day(2025, 6, 1), true}, AgeRow{2007, day(2025, 6, 1), false},
    AgeRow{2007, day(2025, 12, 30), false}, AgeRow{2007, day(2025, 12, 31), true},
    AgeRow{2007, day(2026, 1, 1), true}, AgeRow{2030, day(2025, 1, 1), false}, AgeRow{1900, day(2025, 1, 1), true}));

TEST(Prices, AreNothingOrFiveToFiveHundred) {
  // The values sit on both sides of each edge: 4 and 5, 500 and 501. Zero is allowed as a gift,
  // but 1 is not.
  for (int64_t p : {0, 5, 6, 120, 499, 500}) EXPECT_TRUE(shop::price_allowed(p)) << p;
  for (int64_t p : {-1, 1, 4, 501, 100000}) EXPECT_FALSE(shop::price_allowed(p)) << p;
}

TEST(Shelves, AreTheSaleShelvesOnly) {
  for (const char* tag : {"characters", "creatures", "buildings", "nature", "items", "vehicles", "other"})
    EXPECT_TRUE(shop::is_sale_shelf(tag)) << tag;
  // Names must match exactly, including case and spaces. 18plus can be browsed in the store, yet
  // is no shelf to sell on.
  for (const char* tag : {"", "18plus", "Items", "items ", "weapons"}) EXPECT_FALSE(shop::is_sale_shelf(tag)) << tag;
}
}  // namespace

namespace {
// A listing that exists, with the parts a row cares about; a plain Sale{} stands for one that was
// not found.
Sale sale(int64_t price, int64_t coins, bool owns = false, bool adult = false, bool adult_ok = false) {
  Sale s;
  s.found = true;
  s.price = price;
  s.buyer_coins = coins;
  s.buyer_owns = owns;
  s.adult = adult;
  s.buyer_adult_ok = adult_ok;
  return s;
}

struct TermsRow {
  // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* what;
  Sale sale;
  Outcome outcome;
  int64_t charge, credit;
  // The price the buyer was shown; without a value there is nothing to compare and the current
  // price applies.
  std::optional<int64_t> seen = std::nullopt;
};

class PurchaseTerms : public ::testing::TestWithParam<TermsRow> {};

TEST_P(PurchaseTerms, ChargeTheBuyerAndPayTheSellerHalf) {
  const Transfer t = shop::purchase_terms(GetParam().sale, GetParam().seen);
  EXPECT_EQ(t.outcome, GetParam().outcome);
  EXPECT_EQ(t.charge, GetParam().charge);
  EXPECT_EQ(t.credit, GetParam().credit);
}

// Half of 31 is paid as 15 and half of 5 as 2. A changed price is refused in both directions, with
// 1000 coins at hand so that a shortage cannot be the cause. Ownership wins over both checks: a
// buyer with no coins who saw 5 still gets Ok on a price of 400, at no charge.
INSTANTIATE_TEST_SUITE_P(Table, PurchaseTerms, ::testing::Values(
    TermsRow{"odd_price_rounds_the_share_down", sale(31, 100), Outcome::Ok, 31, 15},
    TermsRow{"exact_coins", sale(40, 40), Outcome::Ok, 40, 20},
    TermsRow{"one_coin_short", sale(40, 39), Outcome::Short, 0, 0},
    TermsRow{"owned_costs_nothing_again", sale(40, 0, true), Outcome::Ok, 0, 0},
    TermsRow{"free", sale(0, 0), Outcome::Ok, 0, 0},
    TermsRow{"adult_unconfirmed_is_not_found", sale(5, 100, false, true, false), Outcome::NotFound, 0, 0},
    TermsRow{"adult_confirmed", sale(5, 100, false, true, true), Outcome::Ok, 5, 2},
    TermsRow{"missing", Sale{}, Outcome::NotFound, 0, 0},
    TermsRow{"seen_price_holds", sale(40, 100), Outcome::Ok, 40, 20, 40},
    TermsRow{"seen_price_raised_since", sale(400, 1000), Outcome::Changed, 0, 0, 5},
    TermsRow{"seen_price_lowered_since", sale(5, 1000), Outcome::Changed, 0, 0, 400},
    TermsRow{"owned_whatever_the_price", sale(400, 0, true), Outcome::Ok, 0, 0, 5}),
    [](const auto& p) { return std::string(p.param.what); });
}  // namespace
