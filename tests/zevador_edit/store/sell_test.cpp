// The sell form's checks: which sprites may be sold, the price, the shelf, the name and description.
#include "zevador_edit/store/sell.h"

#include <gtest/gtest.h>

namespace {
// A sellable entry: its sprite starts with "img:" and it has no fromStore mark.
const Json kSprite = {{"kind", "npc"}, {"name", "Kite"}, {"sprite", "img:abc"}, {"look", "a red kite"}};

// Sets only the price and leaves the rest of the form at its defaults, so a refusal can come from
// nothing but the price or the entry.
SellCheck check_with(const QString& price, const Json& entry = kSprite) {
  ShopState shop;
  shop.sell_price = price;
  return check_sell(entry, shop);
}
}  // namespace

// The "img:" prefix is matched by exact case and the sprite must be text. The price of 40 is
// valid, so a missing offer is due to the entry alone, and callers must cope with a result that
// has neither offer nor refusal.
TEST(StoreSell, OnlyGeneratedSpritesMayBeSold) {
  const struct {
    Json entry;
    bool ok;
  } cases[] = {
      {kSprite, true},
      {{{"sprite", "img:abc"}, {"fromStore", false}}, true},
      {{{"sprite", "img:abc"}, {"fromStore", true}}, false},
      {{{"sprite", "char:0:1:2:3"}}, false},
      {{{"sprite", "IMG:abc"}}, false},
      {{{"sprite", 5}}, false},
      {Json::object(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(may_sell(c.entry), c.ok) << c.entry.dump();
    SellCheck s = check_with(QStringLiteral("40"), c.entry);
    EXPECT_EQ(s.offer.has_value(), c.ok);
    EXPECT_TRUE(s.refusal.isEmpty()) << "a thing that cannot be sold says nothing";
  }
}

// Stray characters are dropped rather than refused: "1,00" reads as 100 and "free" as 0. "4O" with
// a letter O is left with 4, which falls below the minimum of 5. The Arabic digit is not counted
// as one, and a number too long for 64 bits is refused.
TEST(StoreSell, PriceIsATypedWholeNumberOfZeroOrFiveToFiveHundred) {
  const struct {
    const char* typed;
    int64_t price;  // -1: refused
  } cases[] = {{"0", 0},     {"", 0},      {"   ", 0},   {"4", -1},    {"5", 5},       {"500", 500},
               {"501", -1},  {"12.5", 12}, {" 40 ", 40}, {"4O", -1},   {"1,00", 100},  {"-5", -1},
               {"--5", 5},   {"99999999999999999999", -1}, {"free", 0}, {"٥", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(sell_price_of(QString::fromUtf8(c.typed)).value_or(-1), c.price) << c.typed;
    SellCheck s = check_with(QString::fromUtf8(c.typed));
    if (c.price < 0) {
      EXPECT_FALSE(s.offer) << c.typed;
      EXPECT_EQ(s.refusal, "Pick a price from 5 to 500 Brassbits, or 0 to give it away free.");
    } else {
      ASSERT_TRUE(s.offer) << c.typed;
      EXPECT_EQ(s.offer->price, c.price);
    }
  }
}

TEST(StoreSell, OfferTakesTheFormAndTheEntry) {
  ShopState shop;
  EXPECT_EQ(shop.sell_price, "40");
  EXPECT_EQ(shop.sell_tag, "other");
  EXPECT_FALSE(shop.sell_adult);
  shop.sell_tag = QStringLiteral("nature");
  shop.sell_adult = true;
  SellOffer o = *check_sell(kSprite, shop).offer;
  // The asset id is the sprite text without its "img:" prefix.
  EXPECT_EQ(o.asset_id, "abc");
  EXPECT_EQ(o.name, "Kite");
  EXPECT_EQ(o.price, 40);
  EXPECT_EQ(o.tag, "nature");
  EXPECT_TRUE(o.adult);
  EXPECT_EQ(o.desc, "a red kite") << "without a typed description the sprite's look is sent";

  // Any tag outside the known shelves falls back to "other". That includes "18plus", which can be
  // browsed but not sold under; the adult flag carries that fact instead.
  for (const char* tag : {"", "18plus", "weapons", "nature&x=1"}) {
    shop.sell_tag = QString::fromUtf8(tag);
    EXPECT_EQ(check_sell(kSprite, shop).offer->tag, "other") << tag;
  }
  EXPECT_EQ(check_sell(Json{{"sprite", "img:abc"}}, ShopState{}).offer->name, "Sprite");
  EXPECT_EQ(check_sell(Json{{"sprite", "img:abc"}, {"name", "  "}}, ShopState{}).offer->name, "Sprite");
  EXPECT_EQ(check_sell(Json{{"sprite", "img:abc"}}, ShopState{}).offer->desc, "");
  const QString long_name = QString(70, u'n');
  EXPECT_EQ(check_sell(Json{{"sprite", "img:abc"}, {"name", long_name.toStdString()}}, ShopState{}).offer->name,
            QString(LISTING_NAME_MAX, u'n'))
      << "the service takes names of at most 60 characters";
}

// The limit is 140 code points, but the cut never splits a letter from its accent. With 139
// letters, the accented e needs two more, making 141, so it is dropped whole; after 138 letters it
// fits exactly.
TEST(StoreSell, DescriptionIsCutToWholeCharactersNotBytes) {
  const QString e_acute = QString::fromUtf8("e\u0301");
  const struct {
    QString look;
    QString desc;
  } cases[] = {
      {QString(140, u'a'), QString(140, u'a')},
      {QString(141, u'a'), QString(140, u'a')},
      {QString(150, QChar(0x00e9)), QString(140, QChar(0x00e9))},  // 2 bytes each in UTF-8
      {QString::fromUtf8("😀").repeated(141), QString::fromUtf8("😀").repeated(140)},
      {QString(139, u'a') + e_acute, QString(139, u'a')},  // no accent left without its letter
      {QString(138, u'a') + e_acute, QString(138, u'a') + e_acute},
  };
  for (const auto& c : cases) {
    // A new form for each row, so that the first check sees no typed description and falls back to
    // the look.
    ShopState shop;
    Json entry = kSprite;
    entry["look"] = c.look.toStdString();
    EXPECT_EQ(check_sell(entry, shop).offer->desc, c.desc) << c.look.size();
    shop.sell_desc = c.look;
    EXPECT_EQ(check_sell(kSprite, shop).offer->desc, c.desc) << "typed, " << c.look.size();
  }
}

// An odd price loses its half coin, so 25 gives 12. Plain integer division would turn -3 into -1,
// so negative prices have to be held at 0.
TEST(StoreSell, SellerEarnsHalfThePriceRoundedDown) {
  const struct {
    int64_t price, share;
  } cases[] = {{0, 0}, {5, 2}, {25, 12}, {40, 20}, {499, 249}, {500, 250}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(seller_share(c.price), c.share) << c.price;
}
