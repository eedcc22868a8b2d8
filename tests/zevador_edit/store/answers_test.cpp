// Reading the service's answers leniently: wrong types and missing fields take their fallbacks.
#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/trade.h"

#include <gtest/gtest.h>

// Conversions are lenient but not uniform: the number 1 counts as true for owned, while the text
// "yes" does not for mine. A numeric id turns into text.
TEST(StoreAnswers, ListingFieldsOfTheWrongKindTakeTheirFallbacks) {
  const Json odd = Json::parse(R"({"id": 12, "name": null, "price": "25", "mine": "yes", "owned": 1,
                                   "adult": [], "tag": {}, "desc": 3.5, "frames": "/api/asset/a/0"})");
  Listing l = read_listing(odd);
  EXPECT_EQ(l.id, "12");
  EXPECT_EQ(l.name, "Sprite");
  EXPECT_EQ(l.price, 25) << "a price sent as text still counts";
  EXPECT_FALSE(l.mine);
  EXPECT_TRUE(l.owned);
  EXPECT_FALSE(l.adult);
  EXPECT_EQ(l.tag, "other");
  EXPECT_EQ(l.frames, QStringList(4, QString())) << "frames that are not a list count as missing";

  // Here the whole answer is null, a list, a bare string or an empty object, and each must still
  // yield a complete listing with default fields.
  for (const Json& j : {Json(), Json::array(), Json("x"), Json::object()}) {
    Listing d = read_listing(j);
    EXPECT_EQ(d.id, "");
    EXPECT_EQ(d.name, "Sprite");
    EXPECT_EQ(d.price, 0);
    EXPECT_EQ(d.tag, "other");
    EXPECT_EQ(d.frames.size(), 4);
  }
  EXPECT_EQ(read_listing(Json{{"price", 12.9}}).price, 12) << "a fraction is cut off";
  EXPECT_EQ(read_listing(Json{{"price", "lots"}}).price, 0);
  // An empty list is a real answer and stays empty, unlike missing frames, which become four empty
  // strings.
  EXPECT_TRUE(read_listing(Json{{"frames", Json::array()}}).frames.isEmpty());
}

// Only the first frame is used, and it must start with a single slash. Two slashes, or a slash and
// a backslash, can be read by URL parsers as the start of a host name, which would send the
// request to another site.
TEST(StoreAnswers, OnlyAPathOnTheSiteBecomesAnImageAddress) {
  const QString site = QStringLiteral("http://127.0.0.1:8787");
  const struct {
    Json frames;
    const char* url;
  } cases[] = {
      {Json::array({"/api/asset/ab/0", "/x"}), "http://127.0.0.1:8787/api/asset/ab/0"},
      {Json::array({"https://evil.example/a.png"}), ""},
      {Json::array({"//evil.example/a.png"}), ""},
      {Json::array({"/\\evil.example/a.png"}), ""},
      {Json::array({"@evil.example/a.png"}), ""},  // would make the site's address a user name
      {Json::array({"api/asset/ab/0"}), ""},
      {Json::array({"/a\nb"}), ""},
      {Json::array({""}), ""},
      {Json::array({7}), ""},
      {Json::array(), ""},
      {Json(), ""},
  };
  for (const auto& c : cases) {
    Json j = {{"id", "L1"}};
    // A null row leaves the key out altogether, so it tests a listing without frames rather than
    // one whose frames are null.
    if (!c.frames.is_null()) j["frames"] = c.frames;
    EXPECT_EQ(listing_image_url(site, read_listing(j)), c.url) << c.frames.dump();
  }
  EXPECT_EQ(listing_texture_key(read_listing(Json{{"id", "L1"}})), "shop:L1");
}

TEST(StoreAnswers, CoinsComeOnlyFromAnAnsweredBalance) {
  EXPECT_EQ(read_coins(200, Json{{"coins", 160}}), 160);
  EXPECT_EQ(read_coins(200, Json{{"coins", "75"}}), 75);
  EXPECT_EQ(read_coins(200, Json{{"coins", 9.99}}), 9);
  EXPECT_EQ(read_coins(200, Json::object()), 0) << "a 200 answer without coins shows 0";
  // The body carries coins in each of these answers, so the status alone must rule the balance
  // out.
  for (int status : {0, 401, 500}) EXPECT_FALSE(read_coins(status, Json{{"coins", 5}})) << status;
  EXPECT_EQ(coin_pill_text(0), "● 0");
  EXPECT_EQ(coin_pill_text(160), "● 160");
  // A negative count is shown as a dash, which keeps an unknown balance apart from a real 0; the
  // waiting text is a third, separate state.
  EXPECT_EQ(coin_pill_text(-1), "● -");
  EXPECT_EQ(coin_pill_waiting(), "● ...");
}

// Generating and buying share one table because both must accept the same answers. Even 201 with a
// usable sprite is refused: the status has to be exactly 200.
TEST(StoreAnswers, ASpriteArrivesOnlyWith200AndANonEmptySprite) {
  const struct {
    int status;
    Json answer;
    bool ok;
  } cases[] = {
      {200, {{"sprite", "img:ab"}, {"marker", "<svg/>"}}, true},
      {200, {{"sprite", "img:ab"}}, true},
      {200, {{"sprite", ""}}, false},
      {200, {{"sprite", nullptr}}, false},
      {200, Json::object(), false},
      {201, {{"sprite", "img:ab"}}, false},
      {0, Json::object(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_gen_answer(c.status, c.answer).ok, c.ok) << c.status << " " << c.answer.dump();
    EXPECT_EQ(read_buy_answer(c.status, c.answer, Json::object()).ok, c.ok) << c.status << " " << c.answer.dump();
  }
  GenAnswer g = read_gen_answer(200, {{"sprite", "img:ab"}});
  EXPECT_EQ(g.marker, "") << "no marker is an empty one";
}

// The name falls through three levels: the answer, then the listing, then the word "Sprite". An
// empty name in the answer counts as missing, so "Kite" wins over "".
TEST(StoreAnswers, ABoughtSpriteIsNamedByTheAnswerThenTheListing) {
  const Json sprite = {{"sprite", "img:ab"}};
  EXPECT_EQ(read_buy_answer(200, {{"sprite", "img:ab"}, {"name", "Owl"}}, {{"name", "Kite"}}).name, "Owl");
  EXPECT_EQ(read_buy_answer(200, sprite, {{"name", "Kite"}}).name, "Kite");
  EXPECT_EQ(read_buy_answer(200, {{"sprite", "img:ab"}, {"name", ""}}, {{"name", "Kite"}}).name, "Kite");
  EXPECT_EQ(read_buy_answer(200, sprite, Json::object()).name, "Sprite");
}
