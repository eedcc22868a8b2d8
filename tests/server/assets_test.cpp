// Sprite generation for coins and the tokenless asset images.
#include "server/service_world.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {
// The request body for one generated sprite; BadGens writes its bodies out by hand because they
// have to differ from this shape.
Json gen(const std::string& prompt) { return {{"kind", "generate"}, {"prompt", prompt}}; }

class Assets : public ::testing::Test {
 protected:
  // An empty game id means the world wasn't set up, and every path built from it would be wrong.
  void SetUp() override { ASSERT_FALSE(w.ann_game.empty()); }
  std::string path() const { return "/api/projects/" + w.ann_game + "/assets"; }
  // Each account starts with 90 coins. A sprite costs 40, so two can be paid for and a third
  // can't.
  World w{{}, 90};
};

TEST_F(Assets, GenerationChargesAndServesATransparentPng) {
  ServiceReply r = w.as(w.ann, "POST", path(), gen("  A grumpy postbox with legs "));
  ASSERT_EQ(r.status, 200) << r.raw;
  const std::string id = jr::str(r.body, "assetId");
  EXPECT_EQ(jr::str(r.body, "sprite"), "img:" + id);
  EXPECT_EQ(jr::str(r.body, "marker"), "t4:" + id);
  // 90 - 40 = 50: a successful generation is charged once.
  EXPECT_EQ(w.coins(w.ann), 50);
  // Fetched without an account, unlike the requests made through w.as().
  ServiceReply png = w.svc.call("GET", "/api/asset/" + id + "/0");
  ASSERT_EQ(png.status, 200);
  EXPECT_EQ(png.content_type, "image/png");
  QImage img = QImage::fromData(reinterpret_cast<const uchar*>(png.raw.data()), int(png.raw.size()), "PNG");
  // An assertion, since the pixel checks below only make sense on an image of this size.
  ASSERT_EQ(img.size(), QSize(128, 160));
  // The corner is background and fully transparent; the point near the middle belongs to the
  // figure and is fully opaque.
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(img.pixel(64, 100)), 255);
}

// The picture depends on the prompt alone, not on the account, the game or the id. Ann and Bob get
// different ids for "blue slime" but the same bytes.
TEST_F(Assets, TheSamePromptDrawsTheSameSprite) {
  const std::string a = w.generate(w.ann, w.ann_game, "blue slime");
  const std::string b = w.generate(w.bob, w.bob_game, "blue slime");
  const std::string c = w.generate(w.ann, w.ann_game, "red slime");
  ASSERT_FALSE(a.empty());
  ASSERT_NE(a, b);
  const std::string pa = w.svc.call("GET", "/api/asset/" + a + "/0").raw;
  EXPECT_EQ(pa, w.svc.call("GET", "/api/asset/" + b + "/0").raw);
  EXPECT_NE(pa, w.svc.call("GET", "/api/asset/" + c + "/0").raw);
  // The last part of the path is the frame number, and frame 2 of the same sprite must differ from
  // frame 0.
  EXPECT_NE(pa, w.svc.call("GET", "/api/asset/" + a + "/2").raw) << "frames move";
}

TEST_F(Assets, ShortCoinsAnswer402WithThePriceAndChargeNothing) {
  // Two sprites take the balance from 90 to 50 to 10, which is less than the 40 a third one costs.
  ASSERT_FALSE(w.generate(w.ann, w.ann_game, "one").empty());
  ASSERT_FALSE(w.generate(w.ann, w.ann_game, "two").empty());
  ServiceReply r = w.as(w.ann, "POST", path(), gen("three"));
  EXPECT_EQ(r.status, 402);
  // The refusal carries the price, so a client can say how much is needed.
  EXPECT_EQ(jr::whole(r.body, "price"), 40);
  EXPECT_EQ(w.coins(w.ann), 10);
}

// A request body that must be refused, and the status it should get.
struct BadGen {
  Json body;
  int status;
};

class BadGens : public Assets, public ::testing::WithParamInterface<BadGen> {};

// Checking has to come before charging: every refused body leaves the full 90 coins and comes back
// with an error text.
TEST_P(BadGens, AreRefusedWithoutCharge) {
  ServiceReply r = w.as(w.ann, "POST", path(), GetParam().body);
  EXPECT_EQ(r.status, GetParam().status) << r.raw;
  EXPECT_FALSE(jr::str(r.body, "error").empty());
  EXPECT_EQ(w.coins(w.ann), 90);
}

// In order: another kind, a prompt of spaces only, a number that must not be turned into text, no
// prompt, and one of 501 characters, which is too long.
INSTANTIATE_TEST_SUITE_P(Table, BadGens, ::testing::Values(
    BadGen{{{"kind", "upload"}, {"prompt", "x"}}, 400},
    BadGen{{{"kind", "generate"}, {"prompt", "   "}}, 400},
    BadGen{{{"kind", "generate"}, {"prompt", 12}}, 400},
    BadGen{{{"kind", "generate"}}, 400},
    BadGen{{{"kind", "generate"}, {"prompt", std::string(501, 'a')}}, 400}));

TEST_F(Assets, AnotherAccountsGameIsNotFound) {
  ServiceReply r = w.as(w.ann, "POST", "/api/projects/" + w.bob_game + "/assets", gen("thief"));
  // 404 and not a refusal that would confirm the game exists. Ann's coins stay untouched as well.
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(w.coins(w.ann), 90);
}

TEST_F(Assets, GeneratedSpritesComeBackAsPlaceables) {
  const std::string id = w.generate(w.ann, w.ann_game, "mossy rock");
  Json p = w.as(w.ann, "GET", "/api/editor/" + w.ann_game).body;
  const Json& list = jr::list(p, "placeables");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(jr::str(list[0], "sprite"), "img:" + id);
  EXPECT_EQ(jr::str(list[0], "svg"), "t4:" + id);
  // The name is made from the prompt with each word capitalised: "mossy rock" becomes "Mossy
  // Rock".
  EXPECT_EQ(jr::str(list[0], "name"), "Mossy Rock");
  // The key must be absent, as this sprite was generated and not taken from the store.
  EXPECT_EQ(jr::at(list[0], "fromStore"), nullptr);
  // A sprite belongs to the game it was made for, so Bob's game lists none.
  EXPECT_TRUE(jr::list(w.as(w.bob, "GET", "/api/editor/" + w.bob_game).body, "placeables").empty());
}

TEST_F(Assets, UnknownImagesAreNotFound) {
  const std::string id = w.generate(w.ann, w.ann_game, "lamp");
  // A frame number past the end of a real sprite, a well-formed id that doesn't exist, and two ids
  // with escaped characters that can't be ids. All get the same 404 with an error text.
  for (const std::string& p : {"/api/asset/" + id + "/4", std::string("/api/asset/0123456789abcdef0123456789abcdef/0"),
                               std::string("/api/asset/..%2F..%2Fservice.db/0"), std::string("/api/asset/%27/0")}) {
    ServiceReply r = w.svc.call("GET", p);
    EXPECT_EQ(r.status, 404) << p;
    EXPECT_FALSE(jr::str(r.body, "error").empty()) << p;
  }
}
}  // namespace
