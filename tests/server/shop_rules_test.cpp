// The store's shelf names and its age rule.
#include "server/shop_rules.h"

#include <gtest/gtest.h>

namespace {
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

TEST_P(Ages, CountOnlyCertainBirthdays) { EXPECT_EQ(adult_by(GetParam().born, GetParam().today), GetParam().adult); }

INSTANTIATE_TEST_SUITE_P(Table, Ages, ::testing::Values(
    AgeRow{2006, day(2025, 6, 1), true}, AgeRow{2007, day(2025, 6, 1), false},
    AgeRow{2007, day(2025, 12, 30), false}, AgeRow{2007, day(2025, 12, 31), true},
    AgeRow{2007, day(2026, 1, 1), true}, AgeRow{2030, day(2025, 1, 1), false}, AgeRow{1900, day(2025, 1, 1), true}));

TEST(Shelves, AreTheSaleShelvesOnly) {
  for (const char* tag : {"characters", "creatures", "buildings", "nature", "items", "vehicles", "other"})
    EXPECT_TRUE(is_sale_shelf(tag)) << tag;
  for (const char* tag : {"", "18plus", "Items", "items ", "weapons"}) EXPECT_FALSE(is_sale_shelf(tag)) << tag;
}
}  // namespace
