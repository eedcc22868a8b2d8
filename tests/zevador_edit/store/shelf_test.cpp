// Loading a shelf: the 18+ filter, failures that keep the listings, and answers for an old shelf.
#include "zevador_edit/store/age_gate.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/shelf_load.h"

#include <gtest/gtest.h>

namespace {
// The adult flag comes in three forms: true, left out, and the number 1. The 18+ filter must count
// the first and the last as adult.
const Json kItems = Json::array({{{"id", "a"}, {"adult", true}}, {{"id", "b"}}, {{"id", "c"}, {"adult", 1}}});
// Ids are gathered in shelf order, so one comparison checks both which listings are shown and how
// they are sorted.
std::vector<std::string> ids(const ShopState& s) {
  std::vector<std::string> out;
  for (const Json& l : s.shop_items) out.push_back(jr::str(l, "id"));
  return out;
}
}  // namespace

TEST(StoreShelf, ShelvesInTheirOrder) {
  const std::pair<const char*, const char*> shelves[] = {
      {"", "ALL"},         {"characters", "CHARACTERS"}, {"creatures", "CREATURES"}, {"buildings", "BUILDINGS"},
      {"nature", "NATURE"}, {"items", "ITEMS"},           {"vehicles", "VEHICLES"},   {"other", "OTHER"},
      {"18plus", "18+"}};
  // The sizes must agree before the loop, which uses one index for both tables and would otherwise
  // read past the shorter one.
  ASSERT_EQ(SHOP_TAGS.size(), std::size(shelves));
  for (size_t i = 0; i < SHOP_TAGS.size(); ++i) {
    EXPECT_STREQ(SHOP_TAGS[i].id, shelves[i].first) << i;
    EXPECT_STREQ(SHOP_TAGS[i].label, shelves[i].second) << i;
  }
}

// One ShopState goes through the whole test on purpose: what a failed load keeps can be seen only
// if an earlier load has filled the shelf.
TEST(StoreShelf, AnswerFillsTheShelfOrFailsKeepingTheListings) {
  ShopState shop;
  // begin_load runs while the arguments are evaluated, so its number is already the current one
  // when take_shelf_answer compares it.
  EXPECT_TRUE(take_shelf_answer(shop, begin_load(shop), 200, {{"items", kItems}, {"adultOk", true}}));
  EXPECT_EQ(shop.shop_state, "ready");
  // No shelf has been chosen, so adult listings stay among the others.
  EXPECT_EQ(ids(shop), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(shop.shop_adult_ok);
  // Three answers that arrive with status 200 but hold no list: items missing, a string, and an
  // object. None of them may be taken for an empty shelf.
  const Json failures[] = {Json::object(), Json{{"items", "a,b"}}, Json{{"items", Json::object()}}};
  for (const Json& answer : failures) {
    const int load = begin_load(shop);
    EXPECT_EQ(shop.shop_state, "loading");
    EXPECT_EQ(shelf_line(shop), "Fetching the KQ Store...");
    // True although the load failed: the result tells whether the answer belonged to the current
    // load, not whether it brought listings. The outcome is in shop_state.
    EXPECT_TRUE(take_shelf_answer(shop, load, 200, answer));
    EXPECT_EQ(shop.shop_state, "error") << answer.dump();
    EXPECT_EQ(ids(shop).size(), 3u) << "a failed load keeps what was shown";
    EXPECT_EQ(shelf_line(shop), "Could not reach the KQ Store. Try the chip again in a minute.");
  }
  for (int status : {0, 401, 500}) {
    // The body holds a proper list, so the status alone makes these fail. 0 is no HTTP status and
    // must count as a failure like the rest.
    EXPECT_TRUE(take_shelf_answer(shop, begin_load(shop), status, {{"items", Json::array()}}));
    EXPECT_EQ(shop.shop_state, "error") << status;
  }
  // An empty list is a success and does clear the shelf, unlike the failures above. It also resets
  // shop_adult_ok, so a true from an earlier answer does not linger.
  EXPECT_TRUE(take_shelf_answer(shop, begin_load(shop), 200, {{"items", Json::array()}}));
  EXPECT_FALSE(shop.shop_adult_ok) << "a missing adultOk is false";
  EXPECT_EQ(shelf_line(shop),
            "The shelf is empty so far. Generate a sprite, then SELL it from MY ASSETS and it appears here for everyone.");
  EXPECT_TRUE(take_shelf_answer(shop, begin_load(shop), 200, {{"items", kItems}}));
  EXPECT_EQ(shelf_line(shop), "") << "cards, not a line";
}

TEST(StoreShelf, The18PlusShelfKeepsOnlyAdultListings) {
  ShopState shop;
  shop.shop_tag = QStringLiteral("18plus");
  // The request carries no tag for this shelf: the whole shop is asked for, and take_shelf_answer
  // picks out the adult listings afterwards.
  EXPECT_EQ(shelf_request(shop.shop_tag).path, "/shop");
  ASSERT_TRUE(take_shelf_answer(shop, begin_load(shop), 200, {{"items", kItems}, {"adultOk", true}}));
  EXPECT_EQ(ids(shop), (std::vector<std::string>{"a", "c"}));
}

// begin_load gives every load its own number and the newest one is the current load. Answers can
// arrive in another order than their requests were sent, and the number is what tells them apart.
TEST(StoreShelf, AnAnswerForAShelfNoLongerChosenIsDropped) {
  ShopState shop;
  ASSERT_EQ(press_shelf(shop, QStringLiteral("nature")), ShelfPress::Load);
  const int nature = begin_load(shop);
  ASSERT_EQ(press_shelf(shop, QStringLiteral("items")), ShelfPress::Load);
  const int items = begin_load(shop);
  EXPECT_TRUE(take_shelf_answer(shop, items, 200, {{"items", Json::array({{{"id", "item"}}})}}));
  // The older answer arrives last. If it were taken, it would put "tree" on the items shelf and
  // set shop_adult_ok, so both are checked below.
  EXPECT_FALSE(take_shelf_answer(shop, nature, 200, {{"items", Json::array({{{"id", "tree"}}})}, {"adultOk", true}}));
  EXPECT_EQ(ids(shop), (std::vector<std::string>{"item"}));
  EXPECT_FALSE(shop.shop_adult_ok);
  EXPECT_FALSE(take_shelf_answer(shop, nature, 500, Json::object()));
  EXPECT_EQ(shop.shop_state, "ready") << "a late failure of the old shelf does not hide the new one";

  // This reloads the shelf that is already chosen. The tag is the same for both loads, so
  // comparing tags would let the old answer through; the number does not.
  const int late = begin_load(shop);
  EXPECT_FALSE(take_shelf_answer(shop, items, 200, {{"items", Json::array()}}));
  EXPECT_EQ(shop.shop_state, "loading") << "still waiting for the newest load";
  EXPECT_TRUE(take_shelf_answer(shop, late, 200, {{"items", Json::array()}}));
}

TEST(StoreShelf, The18PlusButtonOpensTheGateUntilTheAgeIsConfirmed) {
  ShopState shop;
  shop.shop_tag = QStringLiteral("nature");
  // The gate must leave shop_tag alone, or a user who turns back would be left on a shelf that was
  // never loaded.
  EXPECT_EQ(press_shelf(shop, QStringLiteral("18plus")), ShelfPress::Gate);
  EXPECT_EQ(shop.shop_tag, "nature");
  ASSERT_TRUE(take_adult_answer(shop, 200, {{"adultOk", true}}));
  EXPECT_EQ(shop.shop_tag, "18plus");
  // With the age confirmed, the same button now loads at once. shop_adult_ok is what makes the
  // difference.
  EXPECT_EQ(press_shelf(shop, QStringLiteral("18plus")), ShelfPress::Load);
  EXPECT_EQ(press_shelf(shop, QStringLiteral("")), ShelfPress::Load);
  EXPECT_EQ(shop.shop_tag, "");
}

// The bounds themselves are accepted and the years next to them refused: 1900 and 2030 pass, 1899
// and 2031 do not. A stray letter or a fraction is forgiven, but a minus sign is not, and "90" is
// not completed to 1990.
TEST(StoreShelf, BirthYearIsATypedWholeNumberFrom1900To2030) {
  const struct {
    const char* typed;
    int64_t year;  // -1: refused
  } cases[] = {{"1990", 1990}, {" 1990 ", 1990}, {"1899", -1}, {"1900", 1900}, {"2030", 2030}, {"2031", -1},
               {"", -1},       {"19x90", 1990},  {"1990.7", 1990}, {"-1990", -1}, {"90", -1},   {"abc", -1}};
  // An empty result becomes -1, so refused and accepted input fit in one column of the table.
  for (const auto& c : cases) EXPECT_EQ(birth_year_of(QString::fromUtf8(c.typed)).value_or(-1), c.year) << c.typed;
}

TEST(StoreShelf, CardsAndInspectorTexts) {
  const struct {
    Json listing;
    const char* badge;
    // Gold serves both OWNED and a price, so the ink alone does not tell them apart.
    BadgeInk ink;
    // The adult flag replaces the tag: a nature listing marked adult shows 18+. Tags in camel case
    // are split into words, so "bigBuildings" becomes "Big Buildings".
    const char* line;
    const char* action;
    // The description comes first, then a sentence on who owns the sprite. The seller's share is
    // half the price rounded down, so 25 BB earns 12.
    const char* info;
  } cases[] = {
      {{{"mine", true}, {"owned", true}, {"price", 25}, {"tag", "nature"}}, "YOURS", BadgeInk::Cyan, "Nature",
       "REMOVE LISTING",
       "A sprite drawn in the house style by another creator. This is your listing: you earn 12 BB every time someone buys it."},
      {{{"mine", true}, {"desc", "Owl."}}, "YOURS", BadgeInk::Cyan, "Other", "REMOVE LISTING",
       "Owl. This is your listing: you earn 0 BB every time someone buys it."},
      {{{"owned", true}, {"price", 0}}, "OWNED", BadgeInk::Gold, "Other", "ADD TO GAME",
       "A sprite drawn in the house style by another creator. You own this: add it to this game free."},
      {{{"price", 0}, {"adult", true}, {"tag", "nature"}}, "FREE", BadgeInk::Green, "18+", "ADD FREE",
       "A sprite drawn in the house style by another creator. A free gift from a fellow creator."},
      {{{"price", "120"}, {"tag", "bigBuildings"}, {"desc", "Tall."}}, "120 BB", BadgeInk::Gold, "Big Buildings",
       "BUY · 120 BB", "Tall. Made by a fellow creator, who earns half the price."},
  };
  for (const auto& c : cases) {
    // The card and the inspector texts are made from one parsed Listing. The price sent as the
    // string "120" is therefore a number by the time they use it.
    const Listing l = read_listing(c.listing);
    EXPECT_EQ(listing_badge(l).text, c.badge) << c.listing.dump();
    EXPECT_EQ(listing_badge(l).ink, c.ink) << c.listing.dump();
    EXPECT_EQ(listing_shelf_line(l), c.line) << c.listing.dump();
    EXPECT_EQ(listing_action_label(l), c.action) << c.listing.dump();
    EXPECT_EQ(listing_info_text(l), c.info) << c.listing.dump();
  }
}
