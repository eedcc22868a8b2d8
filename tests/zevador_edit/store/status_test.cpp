// Every status-line text of generation and the store, as a function of how the call ended.
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/store/age_gate.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/trade.h"

#include <gtest/gtest.h>

TEST(StoreStatus, Generation) {
  // The blanks at both ends and the small letters are there to be tidied: the name shown is
  // trimmed and each word gets a capital.
  const QString prompt = QStringLiteral("  A grumpy postbox with legs ");
  const struct {
    // Status and body decide together. Success needs 200 and a sprite that isn't empty, so 200
    // with "" fails, and so does 403 with a sprite.
    int status;
    Json answer;
    // For 402 the price comes from the answer, as a number or as digits in a string; when it is
    // missing or unreadable the text falls back to 40. For 400 the service's reason is quoted
    // without its control characters, so "bad\nline\x01" shows as "badline" and can't break the
    // status line.
    const char* text;
  } cases[] = {
      {200, {{"sprite", "img:ab"}}, "A Grumpy Postbox With Legs is ready under MY ASSETS."},
      {402, {{"price", 60}}, "Not enough Brassbits: a sprite costs 60 BB."},
      {402, {{"price", "55"}}, "Not enough Brassbits: a sprite costs 55 BB."},
      {402, Json::object(), "Not enough Brassbits: a sprite costs 40 BB."},
      {402, {{"price", "a lot"}}, "Not enough Brassbits: a sprite costs 40 BB."},
      {200, {{"sprite", ""}}, "The sprite did not arrive. Nothing was charged unless it did. Try again in a minute."},
      {403, {{"sprite", "img:ab"}}, "The sprite did not arrive. Nothing was charged unless it did. Try again in a minute."},
      {500, Json::object(), "The sprite did not arrive. Nothing was charged unless it did. Try again in a minute."},
      {0, Json::object(), "The sprite did not arrive. Nothing was charged unless it did. Try again in a minute."},
      {400, {{"error", "\"prompt\" is longer than 500 characters"}},
       "RO Zodaro could not use that description: \"prompt\" is longer than 500 characters. Change it and try again; nothing was charged."},
      {400, {{"error", "bad\nline\x01"}},
       "RO Zodaro could not use that description: badline. Change it and try again; nothing was charged."},
      {400, Json::object(), "RO Zodaro could not use that description. Change it and try again; nothing was charged."},
  };
  for (const auto& c : cases) EXPECT_EQ(gen_status(c.status, c.answer, prompt), c.text) << c.status << c.answer.dump();
  // The argument is the user's balance; the 40 in the text is the price of a sprite.
  EXPECT_EQ(gen_short_text(39), "You need 40 Brassbits for a sprite. You have 39.");
  EXPECT_EQ(gen_drawing_text(), "Drawing your sprite... this takes about a minute.");
  EXPECT_EQ(sign_in_expired_text(), "Sign in expired. Reopen the creator.");
  EXPECT_EQ(gen_unreachable_text(), "Could not reach RO Zodaro. Check the connection.");
}

TEST(StoreStatus, Purchase) {
  const Json listing = {{"id", "L1"}, {"name", "Kite"}, {"price", 25}};
  // Names and prices are looked up in the answer first and in the listing second. "Red Kite" from
  // the answer wins over "Kite", and a 402 without a price names the listing's 25, or 0 when the
  // listing has none either.
  const struct {
    int status;
    Json answer;
    // The listing is part of the row because it supplies what the answer leaves out, and one row
    // needs an empty one.
    Json listing;
    const char* text;
  } cases[] = {
      {200, {{"sprite", "img:ab"}, {"name", "Red Kite"}}, listing, "Red Kite is yours: find it under PURCHASED."},
      {200, {{"sprite", "img:ab"}}, listing, "Kite is yours: find it under PURCHASED."},
      {402, {{"price", 30}}, listing, "Not enough Brassbits: this sprite costs 30 BB."},
      {402, Json::object(), listing, "Not enough Brassbits: this sprite costs 25 BB."},
      {402, Json::object(), Json::object(), "Not enough Brassbits: this sprite costs 0 BB."},
      {200, {{"sprite", ""}}, listing, "The purchase did not go through. Nothing was charged unless it did."},
      {403, Json::object(), listing, "The purchase did not go through. Nothing was charged unless it did."},
      {404, Json::object(), listing, "The purchase did not go through. Nothing was charged unless it did."},
      {500, Json::object(), listing, "The purchase did not go through. Nothing was charged unless it did."},
      {0, Json::object(), listing, "The purchase did not go through. Nothing was charged unless it did."},
      {409, {{"price", 40}}, listing, "The price of Kite is now 40 BB. Press BUY again to buy it at that price."},
      {409, {{"price", 0}}, listing, "The price of Kite is now 0 BB. Press BUY again to buy it at that price."},
      // No price a listing may have, or none at all: not a new price to offer.
      {409, Json::object(), listing, "The purchase did not go through. Nothing was charged unless it did."},
      {409, {{"price", 501}}, listing, "The purchase did not go through. Nothing was charged unless it did."},
      {409, {{"price", -5}}, listing, "The purchase did not go through. Nothing was charged unless it did."},
      {402, {{"price", 40}}, listing, "Not enough Brassbits: this sprite costs 40 BB."},
  };
  // A 409 gets its own text only with a price that a listing may have: 40 and 0 do, while 501, -5
  // or no price at all read as an ordinary failure. Otherwise the user would be told to press BUY
  // at a price that can't be paid.
  for (const auto& c : cases) EXPECT_EQ(buy_status(c.status, c.answer, c.listing), c.text) << c.status;
  // The result is the old listing with the new price put in, so it can go straight into the next
  // buy request.
  const auto newer = repriced_listing(409, {{"price", 40}}, listing);
  ASSERT_TRUE(newer);
  EXPECT_EQ(jr::whole(*newer, "price"), 40);
  EXPECT_EQ(jr::str(*newer, "name"), "Kite") << "the rest of the listing stays";
  // The same body under 402 gives nothing: there the price says what the buyer is short of, not
  // that it has changed.
  EXPECT_FALSE(repriced_listing(402, {{"price", 40}}, listing));
  EXPECT_EQ(buy_started_text(listing), "Buying Kite...");
  // A listing without a name is called "sprite", so the line never has a gap.
  EXPECT_EQ(buy_started_text(Json::object()), "Buying sprite...");
  EXPECT_EQ(unlist_status(), "Listing removed. Anyone who already bought it keeps it.");
}

TEST(StoreStatus, Sale) {
  // The two offers differ in the price alone. Zero makes the sprite a gift, and the text then
  // leaves out the share of later sales.
  const SellOffer gift{"ab", "Kite", 0, "other", false, ""}, priced{"ab", "Kite", 25, "other", false, ""};
  EXPECT_EQ(sell_status(200, gift), "Kite is on the KQ Store as a free gift.");
  EXPECT_EQ(sell_status(200, priced), "Kite is on the KQ Store at 25 BB. You earn half of every sale.");
  // The failure text shows the status number, also when it is 0, and does not tell the causes
  // apart.
  for (int status : {0, 400, 403, 404, 500})
    EXPECT_EQ(sell_status(status, priced), QStringLiteral("Could not list it (%1). Try again in a minute.").arg(status));
  EXPECT_EQ(sell_started_text(), "Putting it on the shelf...");
}

TEST(StoreStatus, AgeConfirmation) {
  // The shelf opens only on status 200 with a real boolean true. The string "true" is refused,
  // which is stricter than the adult flag of a listing, where the number 1 counts as well.
  const struct {
    int status;
    Json answer;
    bool open;
  } cases[] = {
      {200, {{"adultOk", true}}, true},  {200, {{"adultOk", false}}, false}, {200, Json::object(), false},
      {200, {{"adultOk", "true"}}, false}, {403, {{"adultOk", true}}, false}, {0, Json::object(), false},
  };
  for (const auto& c : cases) {
    // Each row starts from a fresh ShopState, so the first row, which opens the shelf, can't make
    // a later refusal look open.
    ShopState shop;
    shop.shop_tag = QStringLiteral("nature");
    EXPECT_EQ(take_adult_answer(shop, c.status, c.answer), c.open) << c.status << c.answer.dump();
    EXPECT_EQ(shop.shop_adult_ok, c.open);
    // shop_tag changes together with shop_adult_ok or not at all, so the 18+ shelf is never chosen
    // without the confirmation.
    EXPECT_EQ(shop.shop_tag, c.open ? "18plus" : "nature") << "a refusal leaves the chosen shelf";
  }
  EXPECT_EQ(adult_status(true), "18+ shelf open.");
  EXPECT_EQ(adult_status(false), "The 18+ shelf stays closed on this account.");
  EXPECT_EQ(birth_year_refused_text(), "Enter a four digit birth year.");
}
