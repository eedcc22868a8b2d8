// The requests and readers against the real local service: what we send is what it takes, and
// what it answers reads as the store expects.
#include "server/service_world.h"
#include "zevador_edit/create/gen_assets.h"
#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/store/age_gate.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/store/trade.h"

#include <gtest/gtest.h>

namespace {
// The request builders leave "/api" out of their paths, so it is put in front here. A request with
// the prefix already in its path would get it twice.
ServiceReply send(const World& w, const std::string& token, const ServiceRequest& r) {
  return w.as(token, r.method.toStdString(), "/api" + r.path.toStdString(), r.body);
}

// A balance that can't be read comes back as -1, so the comparison in the test fails on a number
// no account should have. It asks the service again on each call, so two calls around an action
// show what that action cost.
int64_t coins(const World& w, const std::string& token) {
  ServiceReply r = send(w, token, me_request());
  return read_coins(r.status, r.body).value_or(-1);
}

// Loads one shelf as the editor does; the shop's listings afterwards.
ShopState load(const World& w, const std::string& token, const QString& tag) {
  // The order matters: press_shelf sets shop_tag, begin_load then hands out the number of this
  // load, and take_shelf_answer accepts the answer only with that number. The EXPECT on
  // press_shelf means this helper suits shelves that load at once, not 18+ before the age is
  // confirmed.
  ShopState shop;
  EXPECT_EQ(press_shelf(shop, tag), ShelfPress::Load);
  const int n = begin_load(shop);
  ServiceReply r = send(w, token, shelf_request(shop.shop_tag));
  EXPECT_TRUE(take_shelf_answer(shop, n, r.status, r.body));
  return shop;
}

// gtest builds the fixture anew for each test, so coins spent and listings made through one World
// are not carried along in the fixture to the next test.
class StoreService : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so a service that did not start or
  // a login that gave no token is reported here and not as a row of odd statuses later.
  void SetUp() override { ASSERT_TRUE(w.svc.ok() && !w.ann.empty() && !w.bob.empty() && !w.ann_game.empty()); }

  // Generates a sprite for ann into doc; its entry of placeables.
  Json generate(Document& doc, const QString& prompt) {
    // The request is optional because a prompt can be refused before anything is sent; the prompts
    // used here are expected to pass.
    auto req = gen_request(QString::fromStdString(w.ann_game), prompt);
    EXPECT_TRUE(req);
    ServiceReply r = send(w, w.ann, *req);
    EXPECT_EQ(gen_status(r.status, r.body, prompt), gen_display_name(prompt) + " is ready under MY ASSETS.");
    EXPECT_TRUE(add_generated_sprite(doc, prompt, read_gen_answer(r.status, r.body), QStringLiteral("n1"), 1));
    // The new sprite is expected at the end of placeables, so back() is the entry just made. It is
    // returned as a copy and stays usable when the document changes later.
    return doc.placeables.back();
  }

  World w;
};
}  // namespace

TEST_F(StoreService, GenerateSellBuyAndUnlist) {
  Document doc;
  doc.setup(QString::fromStdString(w.ann_game), Json::object());
  const Json entry = generate(doc, QStringLiteral("a red kite"));
  // One sprite costs 40 BB, so 160 is what remains of 200.
  EXPECT_EQ(coins(w, w.ann), 160) << "the balance shown comes from the service";
  EXPECT_EQ(jr::str(entry, "name"), "A Red Kite");

  ShopState form;
  form.sell_price = QStringLiteral("25");
  form.sell_tag = QStringLiteral("nature");
  // Each "e" is followed by a combining accent, so a cut at an odd number of code points would
  // part a letter from its accent. This makes the description both too long and easy to cut badly.
  form.sell_desc = QString::fromUtf8("e\u0301").repeated(100);  // 200 code points, 100 characters a reader sees
  SellCheck check = check_sell(entry, form);
  // ASSERT and not EXPECT, since the offer is dereferenced on the next line and an empty one must
  // end the test.
  ASSERT_TRUE(check.offer);
  ServiceReply sold = send(w, w.ann, sell_request(doc.project_id, *check.offer));
  EXPECT_EQ(sell_status(sold.status, *check.offer), "A Red Kite is on the KQ Store at 25 BB. You earn half of every sale.")
      << sold.raw;

  ShopState shelf = load(w, w.bob, QStringLiteral("nature"));
  ASSERT_EQ(shelf.shop_state, "ready");
  const Json* listing = nullptr;
  // The pointer leads into shelf.shop_items, so shelf has to stay alive and unchanged for as long
  // as listing is used, which is to the end of the test.
  for (const Json& l : shelf.shop_items)
    if (jr::str(l, "name") == "A Red Kite") listing = &l;
  ASSERT_NE(listing, nullptr);
  const Listing l = read_listing(*listing);
  EXPECT_EQ(l.price, 25);
  // 140 code points are 70 accented letters. QString::size counts UTF-16 units, which is the same
  // number here because both code points fit in one unit.
  EXPECT_EQ(l.desc.size(), 140) << "cut at 140 code points without leaving an accent alone";
  EXPECT_EQ(listing_badge(l).text, "25 BB");
  const QString image = listing_image_url(w.svc.site(), l);
  ASSERT_FALSE(image.isEmpty());
  // The image address is absolute while call takes a path, so the site's own length is cut off the
  // front. No token goes along: the picture must load without a sign-in.
  ServiceReply png = w.svc.call("GET", image.mid(w.svc.site().size()).toStdString());
  EXPECT_EQ(png.status, 200);
  EXPECT_EQ(png.content_type, "image/png");

  Document bob_doc;
  bob_doc.setup(QString::fromStdString(w.bob_game), Json::object());
  // The purchase names bob's own project, as the sprite is bought into a game and not just into an
  // account.
  ServiceReply bought = send(w, w.bob, buy_request(*listing, bob_doc.project_id));
  EXPECT_EQ(buy_status(bought.status, bought.body, *listing), "A Red Kite is yours: find it under PURCHASED.");
  EXPECT_TRUE(add_bought_sprite(bob_doc, read_buy_answer(bought.status, bought.body, *listing), "b1", 1));
  // The price of 25 comes off 200.
  EXPECT_EQ(coins(w, w.bob), 175);
  // A bought sprite sits in placeables like a generated one, so may_sell has to tell them apart or
  // buyers could list other people's work.
  EXPECT_FALSE(may_sell(bob_doc.placeables.back()));

  Json mine = *listing;
  // Bob has to try first: once ann has removed the listing, a 404 for him would prove nothing
  // about who may remove it.
  EXPECT_EQ(send(w, w.bob, unlist_request(mine)).status, 404) << "only the seller removes a listing";
  EXPECT_EQ(send(w, w.ann, unlist_request(mine)).status, 200);
  EXPECT_TRUE(load(w, w.bob, QStringLiteral("nature")).shop_items.empty());
}

TEST_F(StoreService, HostileIdsReachTheServiceAsOneValue) {
  // Unescaped, "nature&x=1" would ask for the nature shelf; as one value it is no shelf at all.
  EXPECT_EQ(load(w, w.bob, QStringLiteral("nature&x=1")).shop_state, "error");
  // The plain tag still loads, so the error above came from the tag itself and not from a service
  // that was down.
  EXPECT_EQ(load(w, w.bob, QStringLiteral("nature")).shop_state, "ready");

  // A real listing of ann's, and ids that begin with its own.
  Document doc;
  doc.setup(QString::fromStdString(w.ann_game), Json::object());
  ShopState form;
  form.sell_tag = QStringLiteral("nature");
  const SellCheck check = check_sell(generate(doc, QStringLiteral("a red kite")), form);
  ASSERT_TRUE(check.offer);
  ASSERT_EQ(send(w, w.ann, sell_request(doc.project_id, *check.offer)).status, 200);
  const ShopState shelf = load(w, w.ann, QStringLiteral("nature"));
  // Exactly one listing is the starting point for the size checks in the loop below.
  ASSERT_EQ(shelf.shop_items.size(), 1u);
  const std::string id = jr::str(shelf.shop_items[0], "id");
  ASSERT_FALSE(id.empty());
  // Unescaped, the service would read only the part before "&", "#" or "?" and remove the listing.
  for (const char* tail : {"&x=1", "#x", "?id=x", "%26"}) {
    // "%26" is an ampersand that is already escaped. Its percent sign must be escaped again, or
    // the service would decode it to "&".
    EXPECT_EQ(send(w, w.ann, unlist_request(Json{{"id", id + tail}})).status, 404) << tail;
    // The shelf is loaded again after each try because a 404 alone does not show that the listing
    // is still there.
    EXPECT_EQ(load(w, w.ann, QStringLiteral("nature")).shop_items.size(), 1u) << "the listing stays after " << tail;
  }
  // Unescaped, the game id's tail would make the path the generation route itself, and charge.
  const int64_t before = coins(w, w.ann);
  for (const char* tail : {"/assets?x=", "/assets#", "/../" }) {
    auto gen = gen_request(QString::fromStdString(w.ann_game + tail), QStringLiteral("kite"));
    ASSERT_TRUE(gen);
    EXPECT_EQ(send(w, w.ann, *gen).status, 404) << tail;
  }
  // A space, a second parameter and letters outside ASCII: each id must arrive whole and simply
  // match no listing.
  for (const char* id : {"a b", "x&id=1", "é漢"})
    EXPECT_EQ(send(w, w.ann, unlist_request(Json{{"id", id}})).status, 404) << id;
  EXPECT_EQ(coins(w, w.ann), before) << "nothing was charged";
}

TEST_F(StoreService, ShortOfCoinsAndTheAgeGate) {
  ServiceFixture& svc = w.svc;
  // 39 is one coin below the price of a sprite, the closest balance that must still be refused.
  ASSERT_TRUE(svc.add_user("poor@example.com", "pw", 39));
  const std::string poor = svc.login("poor@example.com", "pw");
  ServiceReply projects = w.as(poor, "GET", "/api/projects");
  // The game is taken from the account's own projects, so that the request fails for lack of coins
  // and not for a game that isn't theirs.
  const QString game = QString::fromStdString(jr::str(jr::list(projects.body, "projects")[0], "id"));
  ServiceReply r = send(w, poor, *gen_request(game, QStringLiteral("kite")));
  EXPECT_EQ(gen_status(r.status, r.body, QStringLiteral("kite")), "Not enough Brassbits: a sprite costs 40 BB.");

  ShopState shop;
  // birth_year_of accepts 2020, as it checks the range of years and not the age. The refusal
  // therefore comes from the service.
  ServiceReply young = send(w, w.bob, adult_request(*birth_year_of(QStringLiteral("2020"))));
  EXPECT_FALSE(take_adult_answer(shop, young.status, young.body));
  EXPECT_FALSE(shop.shop_adult_ok);
  // The blank in front and the fraction are dropped, which leaves 1990.
  ServiceReply grown = send(w, w.bob, adult_request(*birth_year_of(QStringLiteral(" 1990.5"))));
  EXPECT_TRUE(take_adult_answer(shop, grown.status, grown.body));
  // A confirmed age also chooses the 18+ shelf, so the load below starts without another
  // press_shelf.
  EXPECT_EQ(shop.shop_tag, "18plus");
  const int n = begin_load(shop);
  ServiceReply adult = send(w, w.bob, shelf_request(shop.shop_tag));
  ASSERT_TRUE(take_shelf_answer(shop, n, adult.status, adult.body));
  // A shelf answer without adultOk would set this back to false, so it shows that the service
  // sends the field with the shelf as well.
  EXPECT_TRUE(shop.shop_adult_ok);
}

TEST_F(StoreService, AListingRepricedSinceItWasSeenIsNotCharged) {
  Document doc;
  doc.setup(QString::fromStdString(w.ann_game), Json::object());
  ShopState form;
  form.sell_price = QStringLiteral("25");
  form.sell_tag = QStringLiteral("nature");
  const SellCheck cheap = check_sell(generate(doc, QStringLiteral("a red kite")), form);
  ASSERT_TRUE(cheap.offer);
  ASSERT_EQ(send(w, w.ann, sell_request(doc.project_id, *cheap.offer)).status, 200);
  const ShopState seen = load(w, w.bob, QStringLiteral("nature"));
  ASSERT_EQ(seen.shop_items.size(), 1u);
  // This copy stays as bob saw it, at 25 BB, while the listing at the service moves on.
  const Json listing = seen.shop_items[0];
  ASSERT_EQ(jr::whole(listing, "price"), 25);

  // The seller sends the listing again at another price after bob saw it.
  form.sell_price = QStringLiteral("100");
  // The same sprite is offered again, so the second sell request changes the price of the listing
  // that bob already holds.
  const SellCheck dear = check_sell(doc.placeables.back(), form);
  ASSERT_TRUE(dear.offer);
  ASSERT_EQ(send(w, w.ann, sell_request(doc.project_id, *dear.offer)).status, 200);

  // Both balances are read after the sprite was generated and before the first purchase, so the
  // differences below come from buying alone.
  const int64_t bob_before = coins(w, w.bob), ann_before = coins(w, w.ann);
  const QString bob_game = QString::fromStdString(w.bob_game);
  ServiceReply refused = send(w, w.bob, buy_request(listing, bob_game));
  EXPECT_EQ(refused.status, 409) << refused.raw;
  EXPECT_EQ(buy_status(refused.status, refused.body, listing),
            "The price of A Red Kite is now 100 BB. Press BUY again to buy it at that price.");
  EXPECT_EQ(coins(w, w.bob), bob_before) << "nothing charged at a price bob never saw";
  EXPECT_EQ(coins(w, w.ann), ann_before);

  // The new listing is made from the refusal itself, without loading the shelf again. It carries
  // the price the service named, and sending it is how bob agrees to pay 100.
  const auto newer = repriced_listing(refused.status, refused.body, listing);
  ASSERT_TRUE(newer);
  ServiceReply bought = send(w, w.bob, buy_request(*newer, bob_game));
  EXPECT_EQ(buy_status(bought.status, bought.body, *newer), "A Red Kite is yours: find it under PURCHASED.") << bought.raw;
  EXPECT_EQ(coins(w, w.bob), bob_before - 100);
  // The seller gets half of the new price: 100 / 2 = 50.
  EXPECT_EQ(coins(w, w.ann), ann_before + 50);
}
