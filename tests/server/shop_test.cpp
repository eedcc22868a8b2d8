// The store: shelves, the age gate, buying, selling and unlisting.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {
// Each test gets its own service with the demo store, so purchases and listings do not leak
// between tests. Counts below start from its 11 listings open to everyone plus one adult listing.
class Shop : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running against a service that did not
  // start.
  void SetUp() override { ASSERT_FALSE(w.ann.empty()); }
  Json items(const std::string& token, const std::string& query = "") const {
    return jr::list(w.as(token, "GET", "/api/shop" + query).body, "items");
  }
  // Gives an empty object when no listing has the name, so callers can test empty(). The first
  // match wins.
  Json find(const std::string& token, const std::string& name) const {
    for (const Json& l : items(token))
      if (jr::str(l, "name") == name) return l;
    return Json::object();
  }
  // Sends no price, so the purchase goes through at whatever the listing costs now.
  ServiceReply buy(const std::string& token, const std::string& listing, const std::string& game) const {
    return w.as(token, "POST", "/api/shop/buy", {{"listingId", listing}, {"projectId", game}});
  }
  // ann generates a sprite and lists it; the listing id.
  std::string ann_sells(int64_t price, const std::string& prompt = "copper robot") {
    // Kept in the fixture so that tests can list the same sprite again or compare its id.
    // Generating it costs ann 40 coins, which the balances below include.
    asset = w.generate(w.ann, w.ann_game, prompt);
    ServiceReply r = w.as(w.ann, "POST", "/api/shop",
                          {{"projectId", w.ann_game}, {"assetId", asset}, {"name", "Copper Robot"}, {"price", price},
                           {"tag", "characters"}, {"adult", false}, {"desc", "Beep."}});
    return jr::str(r.body, "id");
  }
  World w{{.demo = true}};
  std::string asset;
};

TEST_F(Shop, ListingsCarryTheirFieldsAndServeTheirFrames) {
  ServiceReply r = w.as(w.ann, "GET", "/api/shop");
  ASSERT_EQ(r.status, 200);
  // The fallback is true, so a reply that lacks the field fails here instead of passing as false.
  EXPECT_FALSE(jr::truth(r.body, "adultOk", true));
  const Json& list = jr::list(r.body, "items");
  ASSERT_EQ(list.size(), 11u) << "the adult listing stays hidden";
  for (const Json& l : list) {
    EXPECT_EQ(jr::str(l, "id").size(), 32u);
    EXPECT_FALSE(jr::truth(l, "mine") || jr::truth(l, "owned") || jr::truth(l, "adult"));
    EXPECT_LE(jr::whole(l, "price"), 120);
    ASSERT_EQ(jr::list(l, "frames").size(), 4u);
    const std::string frame = jr::as_text(l["frames"][0]).toStdString();
    // rfind with position 0 looks at the start alone, which makes it a prefix test.
    EXPECT_EQ(frame.rfind("/api/asset/", 0), 0u) << frame;
    // No token is passed: frames are served without a sign-in.
    EXPECT_EQ(w.svc.call("GET", frame).content_type, "image/png");
  }
  for (const Json& l : items(w.ann, "?tag=items")) EXPECT_EQ(jr::str(l, "tag"), "items");
  EXPECT_EQ(items(w.ann, "?tag=items").size(), 2u);
  // An unknown shelf is a bad request, whereas 18plus is a known one that shows nothing to an
  // unconfirmed account.
  EXPECT_EQ(w.as(w.ann, "GET", "/api/shop?tag=weapons").status, 400);
  EXPECT_TRUE(items(w.ann, "?tag=18plus").empty());
}

TEST_F(Shop, TheAgeGateOpensAtEighteen) {
  std::time_t t = std::time(nullptr);
  std::tm now{};
  gmtime_r(&t, &now);
  // Birth years are counted back from today, so the test does not go stale as years pass.
  const int year = now.tm_year + 1900;
  EXPECT_EQ(w.as(w.ann, "POST", "/api/shop/adult", {{"birthYear", year - 10}}).status, 403);
  // A year sent as text or before 1900 is a malformed request (400), unlike a well-formed year
  // that is too young (403).
  EXPECT_EQ(w.as(w.ann, "POST", "/api/shop/adult", {{"birthYear", "1990"}}).status, 400);
  EXPECT_EQ(w.as(w.ann, "POST", "/api/shop/adult", {{"birthYear", 1899}}).status, 400);
  EXPECT_TRUE(items(w.ann, "?tag=18plus").empty());
  // Nineteen years back is certain on any date; eighteen would pass only on 31 December. In 2025
  // this sends 2006.
  ServiceReply ok = w.as(w.ann, "POST", "/api/shop/adult", {{"birthYear", year - 19}});
  ASSERT_EQ(ok.status, 200) << ok.raw;
  EXPECT_TRUE(jr::truth(ok.body, "adultOk"));
  // The 11 open listings plus the adult one.
  EXPECT_EQ(items(w.ann).size(), 12u);
  Json adult = items(w.ann, "?tag=18plus");
  ASSERT_EQ(adult.size(), 1u);
  EXPECT_TRUE(jr::truth(adult[0], "adult"));
  EXPECT_EQ(items(w.bob).size(), 11u) << "one account's confirmation is its own";
}

TEST_F(Shop, BuyingChargesThePriceOnceAndPaysTheSellerHalfRoundedDown) {
  const std::string listing = ann_sells(31);
  ASSERT_FALSE(listing.empty());
  EXPECT_TRUE(jr::truth(find(w.ann, "Copper Robot"), "mine"));
  ServiceReply r = buy(w.bob, listing, w.bob_game);
  ASSERT_EQ(r.status, 200) << r.raw;
  // The buyer receives a reference to the seller's own asset id, not to a new one.
  EXPECT_EQ(jr::str(r.body, "sprite"), "img:" + asset);
  EXPECT_EQ(jr::str(r.body, "marker"), "t4:" + asset);
  EXPECT_EQ(jr::str(r.body, "name"), "Copper Robot");
  EXPECT_EQ(w.coins(w.bob), 169);
  // Ann starts with 200, pays 40 for the sprite and earns 15, half of 31 rounded down, which makes
  // 175. Bob is left with 200 - 31 = 169.
  EXPECT_EQ(w.coins(w.ann), 200 - 40 + 15);
  // Buying again succeeds, so a repeated request is harmless, but neither balance moves.
  EXPECT_EQ(buy(w.bob, listing, w.bob_game).status, 200);
  EXPECT_EQ(w.coins(w.bob), 169) << "never charged twice";
  EXPECT_EQ(w.coins(w.ann), 175);
  EXPECT_TRUE(jr::truth(find(w.bob, "Copper Robot"), "owned"));
  const Json placeables = jr::list(w.as(w.bob, "GET", "/api/editor/" + w.bob_game).body, "placeables");
  // Two purchases of the same listing leave a single entry in the game.
  ASSERT_EQ(placeables.size(), 1u);
  EXPECT_TRUE(jr::truth(placeables[0], "fromStore"));
}

TEST_F(Shop, ARepricedListingIsNotChargedToABuyerWhoSawTheOldPrice) {
  const std::string listing = ann_sells(5);
  ASSERT_EQ(jr::whole(find(w.bob, "Copper Robot"), "price"), 5);
  // Listing the same sprite again changes the existing listing, so the id bob holds stays valid
  // while its price goes from 5 to 150.
  ASSERT_EQ(w.as(w.ann, "POST", "/api/shop", {{"assetId", asset}, {"name", "Copper Robot"}, {"price", 150},
                                               {"tag", "characters"}}).status, 200);
  // Bob sends the price he saw. It no longer matches, so the answer is a conflict that carries the
  // new price and lets a client ask again.
  ServiceReply stale = w.as(w.bob, "POST", "/api/shop/buy", {{"listingId", listing}, {"price", 5}});
  EXPECT_EQ(stale.status, 409) << stale.raw;
  EXPECT_EQ(jr::whole(stale.body, "price"), 150) << "the price it has now";
  EXPECT_FALSE(jr::str(stale.body, "error").empty());
  EXPECT_EQ(w.coins(w.bob), 200) << "nothing charged";
  EXPECT_FALSE(jr::truth(find(w.bob, "Copper Robot"), "owned"));
  ServiceReply seen = w.as(w.bob, "POST", "/api/shop/buy", {{"listingId", listing}, {"price", 150}});
  EXPECT_EQ(seen.status, 200) << seen.raw;
  EXPECT_EQ(w.coins(w.bob), 50);
  // Bob owns the sprite by now, yet a price sent as text is still refused: the form of the request
  // is checked even where nothing would be charged.
  EXPECT_EQ(w.as(w.bob, "POST", "/api/shop/buy", {{"listingId", listing}, {"price", "150"}}).status, 400);
}

TEST_F(Shop, ABuyWithoutASeenPricePaysTheCurrentOne) {
  const std::string listing = ann_sells(5);
  w.as(w.ann, "POST", "/api/shop", {{"assetId", asset}, {"name", "Copper Robot"}, {"price", 60}, {"tag", "items"}});
  EXPECT_EQ(buy(w.bob, listing, w.bob_game).status, 200);
  // 200 - 60 = 140: the price after the change counts, not the 5 it was first listed at.
  EXPECT_EQ(w.coins(w.bob), 140);
}

TEST_F(Shop, ShortCoinsAnswer402WithThePrice) {
  // These two cost 180 coins together, which leaves bob 20, too few for the tower at 80.
  for (const char* name : {"Lantern keeper house", "Brass knight"})
    ASSERT_EQ(buy(w.bob, jr::str(find(w.bob, name), "id"), w.bob_game).status, 200) << name;
  ServiceReply r = buy(w.bob, jr::str(find(w.bob, "Stone tower"), "id"), w.bob_game);
  EXPECT_EQ(r.status, 402);
  EXPECT_EQ(jr::whole(r.body, "price"), 80);
  // The refused purchase takes nothing, not even the coins that were there.
  EXPECT_EQ(w.coins(w.bob), 20);
  EXPECT_EQ(buy(w.bob, jr::str(find(w.bob, "Old oak tree"), "id"), w.bob_game).status, 200) << "gifts are free";
  EXPECT_EQ(w.coins(w.bob), 20);
}

TEST_F(Shop, BuyingRefusesWhatCannotBeBought) {
  const std::string listing = jr::str(find(w.bob, "Red potion"), "id");
  // The same answer as for an unknown listing, so it does not reveal whose game it is.
  EXPECT_EQ(buy(w.bob, listing, w.ann_game).status, 404) << "another account's game";
  EXPECT_EQ(buy(w.bob, "0123456789abcdef0123456789abcdef", w.bob_game).status, 404);
  // Text that looks like SQL is just an id that matches nothing, while an id of the wrong type is
  // a bad request.
  EXPECT_EQ(buy(w.bob, "' OR 1=1 --", w.bob_game).status, 404);
  EXPECT_EQ(w.as(w.bob, "POST", "/api/shop/buy", {{"listingId", 5}}).status, 400);
  EXPECT_EQ(w.coins(w.bob), 200);
}

// One field to spoil in an otherwise valid listing, so a refusal can be put down to that field.
struct BadSale {
  std::string key;
  Json value;
};

class BadSales : public Shop, public ::testing::WithParamInterface<BadSale> {};

TEST_P(BadSales, AreRefusedAndListNothing) {
  asset = w.generate(w.ann, w.ann_game, "tin soldier");
  Json body = {{"projectId", w.ann_game}, {"assetId", asset}, {"name", "Tin"}, {"price", 10},
               {"tag", "items"}, {"adult", false}, {"desc", "ok"}};
  // Replaces the good value under the key; the rest of the body stays as it is.
  body[GetParam().key] = GetParam().value;
  ServiceReply r = w.as(w.ann, "POST", "/api/shop", body);
  EXPECT_EQ(r.status, 400) << r.raw;
  EXPECT_FALSE(jr::str(r.body, "error").empty());
  // Still the demo store's own 11, so the refusal left no listing behind.
  EXPECT_EQ(items(w.ann).size(), 11u);
}

// Prices fail on both sides of the allowed range, as a fraction and as text. The description has
// 141 characters, one more than the longest that the relisting test below gets accepted.
INSTANTIATE_TEST_SUITE_P(Table, BadSales, ::testing::Values(
    BadSale{"price", -1}, BadSale{"price", 1}, BadSale{"price", 4}, BadSale{"price", 501}, BadSale{"price", 100000},
    BadSale{"price", 100001}, BadSale{"price", 12.5}, BadSale{"price", "40"},
    BadSale{"tag", "18plus"}, BadSale{"tag", "weapons"}, BadSale{"tag", nullptr}, BadSale{"adult", "yes"},
    BadSale{"desc", std::string(141, 'd')}, BadSale{"name", Json::array()}, BadSale{"assetId", 3}));

TEST_F(Shop, SellingAtTheLimitsAndRelisting) {
  const std::string listing = ann_sells(500);
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(jr::whole(find(w.bob, "Copper Robot"), "price"), 500);
  // The second listing changes price, shelf and description at once and leaves out the projectId.
  // Both ends of the price range are used, 500 and then 0, with a description of exactly 140
  // characters.
  ServiceReply again = w.as(w.ann, "POST", "/api/shop",
                            {{"assetId", asset}, {"name", "Copper Robot"}, {"price", 0}, {"tag", "other"},
                             {"desc", std::string(140, 'x')}});
  ASSERT_EQ(again.status, 200) << again.raw;
  EXPECT_EQ(jr::str(again.body, "id"), listing) << "one listing per sprite";
  EXPECT_EQ(jr::whole(find(w.bob, "Copper Robot"), "price"), 0);
  // 11 demo listings plus this one; a second entry for the same sprite would make 13.
  EXPECT_EQ(items(w.bob).size(), 12u);
}

TEST_F(Shop, OnlyOwnGeneratedSpritesCanBeSold) {
  const std::string bobs = w.generate(w.bob, w.bob_game, "bob's bear");
  // A bought sprite is ann's to use but was not generated by her, so it must not be resold.
  const std::string bought = jr::str(buy(w.ann, jr::str(find(w.ann, "Red potion"), "id"), w.ann_game).body, "assetId");
  ASSERT_FALSE(bought.empty());
  // Another account's sprite, a bought one and an id that does not exist all get the same 404.
  for (const std::string& id : {bobs, bought, std::string("0123456789abcdef0123456789abcdef")}) {
    ServiceReply r = w.as(w.ann, "POST", "/api/shop", {{"assetId", id}, {"name", "X"}, {"price", 5}, {"tag", "items"}});
    EXPECT_EQ(r.status, 404) << id;
  }
}

TEST_F(Shop, UnlistingRemovesOnlyOwnListingsAndBuyersKeepTheSprite) {
  // Free, so bob's purchase does not depend on coins.
  const std::string listing = ann_sells(0);
  ASSERT_EQ(buy(w.bob, listing, w.bob_game).status, 200);
  // For anyone but the seller the listing counts as not found, and the next check shows that it is
  // still on the shelf.
  EXPECT_EQ(w.as(w.bob, "DELETE", "/api/shop?id=" + listing).status, 404);
  EXPECT_FALSE(find(w.bob, "Copper Robot").empty());
  // The id is percent-encoded SQL text; it has to be looked up as a plain id and match nothing.
  EXPECT_EQ(w.as(w.ann, "DELETE", "/api/shop?id=%27%3B%20DROP%20TABLE%20listings").status, 404);
  EXPECT_EQ(w.as(w.ann, "DELETE", "/api/shop?id=" + listing).status, 200);
  EXPECT_TRUE(find(w.bob, "Copper Robot").empty());
  // Once removed, the id is unknown to its former seller as well.
  EXPECT_EQ(w.as(w.ann, "DELETE", "/api/shop?id=" + listing).status, 404);
  // Bob's game keeps its entry after the listing is gone, because unlisting ends the sale and not
  // earlier purchases.
  EXPECT_EQ(jr::list(w.as(w.bob, "GET", "/api/editor/" + w.bob_game).body, "placeables").size(), 1u);
  EXPECT_EQ(items(w.bob).size(), 11u);
}
}  // namespace
