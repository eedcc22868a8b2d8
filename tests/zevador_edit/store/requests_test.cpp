// Every request of the coins, generation and store: method, path and body, with hostile ids.
#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/store/age_gate.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/store/trade.h"

#include <gtest/gtest.h>

namespace {
struct Hostile {
  const char* id;       // as the service or a payload might hand it over
  const char* escaped;  // as it must appear in a path segment or query value
};
// A percent sign is itself escaped, so "%2e%2e" stays literal text and cannot decode to ".." on
// the other side. A plus becomes %2B because form-style query decoding would turn a bare one into
// a space.
const Hostile kHostile[] = {
    {"abc123", "abc123"},      {"a b", "a%20b"},         {"x&y=1", "x%26y%3D1"},    {"../", "..%2F"},
    {"a/b?c#d", "a%2Fb%3Fc%23d"}, {"é漢", "%C3%A9%E6%BC%A2"}, {"%2e%2e", "%252e%252e"}, {"a+b", "a%2Bb"},
};
}  // namespace

// The request is optional, so each pass asserts that it exists before reading it. The prompt is
// sent trimmed.
TEST(StoreRequests, GameIdIsOneEscapedSegmentOfTheGenerationPath) {
  for (const Hostile& h : kHostile) {
    auto r = gen_request(QString::fromUtf8(h.id), QStringLiteral("  a red kite "));
    ASSERT_TRUE(r) << h.id;
    EXPECT_EQ(r->method, "POST");
    EXPECT_EQ(r->path, QStringLiteral("/projects/%1/assets").arg(QString::fromLatin1(h.escaped))) << h.id;
    EXPECT_EQ(r->body, (Json{{"kind", "generate"}, {"prompt", "a red kite"}}));
  }
}

// Percent-encoding leaves dots alone, so "." and ".." would remain path steps, and an empty id
// would give "/projects//assets".
TEST(StoreRequests, GameIdsThatCannotBeASegmentAreNotSent) {
  for (const char* id : {"", ".", ".."}) EXPECT_FALSE(gen_request(QString::fromUtf8(id), QStringLiteral("kite"))) << id;
}

// Unlike a path segment, a query value may be empty or made of dots, so a request is built for
// each id here. A numeric id is written as text, and a missing one leaves the value empty.
TEST(StoreRequests, ListingIdIsOneEscapedQueryValueOfTheRemoval) {
  for (const Hostile& h : kHostile) {
    ServiceRequest r = unlist_request(Json{{"id", h.id}});
    EXPECT_EQ(r.method, "DELETE");
    EXPECT_EQ(r.path, QStringLiteral("/shop?id=") + QString::fromLatin1(h.escaped)) << h.id;
    EXPECT_TRUE(r.body.is_null());
  }
  EXPECT_EQ(unlist_request(Json{{"id", 42}}).path, "/shop?id=42");
  EXPECT_EQ(unlist_request(Json::object()).path, "/shop?id=");
}

// The empty tag and "18plus" both leave the query out, so the answer to either is not narrowed by
// shelf.
TEST(StoreRequests, ShelfIdIsAnEscapedQueryValueAndThe18PlusShelfAsksForAll) {
  const struct {
    const char* tag;
    const char* path;
  } cases[] = {{"", "/shop"},
               {"18plus", "/shop"},
               {"nature", "/shop?tag=nature"},
               {"x&y=1", "/shop?tag=x%26y%3D1"},
               {"a b", "/shop?tag=a%20b"}};
  for (const auto& c : cases) {
    ServiceRequest r = shelf_request(QString::fromUtf8(c.tag));
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, c.path) << c.tag;
    EXPECT_TRUE(r.body.is_null());
  }
}

// JSON does its own quoting, so ids in a body must not be percent-encoded; "a b" stays "a b". A
// listing without a price is sent as 0.
TEST(StoreRequests, IdsInBodiesTravelAsDataUntouched) {
  for (const Hostile& h : kHostile) {
    ServiceRequest buy = buy_request(Json{{"id", h.id}, {"name", "Kite"}}, QString::fromUtf8(h.id));
    EXPECT_EQ(buy.method, "POST");
    EXPECT_EQ(buy.path, "/shop/buy");
    EXPECT_EQ(buy.body, (Json{{"listingId", h.id}, {"projectId", h.id}, {"price", 0}}));
  }
  // The price the card showed goes along, so a listing re-priced since is not charged.
  EXPECT_EQ(buy_request(Json{{"id", "a"}, {"price", 25}}, "g").body["price"], 25);
  EXPECT_EQ(jr::str(buy_request(Json{{"id", 7}}, "g").body, "listingId"), "7") << "the id is sent as text";
}

TEST(StoreRequests, BalanceAgeAndSale) {
  EXPECT_EQ(me_request().method, "GET");
  EXPECT_EQ(me_request().path, "/me");
  ServiceRequest age = adult_request(1990);
  EXPECT_EQ(age.method, "POST");
  EXPECT_EQ(age.path, "/shop/adult");
  EXPECT_EQ(age.body, (Json{{"birthYear", 1990}}));
  // Checked separately because the JSON comparison above treats 1990 and 1990.0 as equal and would
  // let a fractional type through.
  ASSERT_TRUE(age.body["birthYear"].is_number_integer());

  SellOffer o{"abc", "Kite", 25, "nature", true, "A red kite"};
  // The slash in "g/1" stays bare because the project id travels in the body and the path is
  // fixed.
  ServiceRequest sell = sell_request(QStringLiteral("g/1"), o);
  EXPECT_EQ(sell.method, "POST");
  EXPECT_EQ(sell.path, "/shop");
  EXPECT_EQ(sell.body, (Json{{"projectId", "g/1"}, {"assetId", "abc"}, {"name", "Kite"}, {"price", 25},
                             {"tag", "nature"}, {"adult", true}, {"desc", "A red kite"}}));
}
