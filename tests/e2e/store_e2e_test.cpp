// The store on the real editor's shelf against the real service's demo store: the age gate,
// buying a second seller's sprite, selling a generated one and taking it off again.
#include "e2e/economy_harness.h"
#include "zevador_edit/create/gen_flow.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kGame = QStringLiteral("The Lantern Keepers");

// Searches the listings held in the model, not the cards on screen, and returns the first match.
// Without one the result is a null Json, so callers test is_object().
Json listing_named(const Editor& ed, const char* name) {
  for (const Json& l : ed.model().shop.shop_items)
    if (jr::str(l, "name") == name) return l;
  return Json();
}

// Looks the button up by object name and gives nullptr when it isn't showing, which the tests also
// use to prove that an action is not offered. Look it up again after the inspector changes instead
// of keeping an old pointer.
QPushButton* action(Editor& ed, const char* name) { return Economy::shown<QPushButton>(ed, QLatin1String(name)); }
QLineEdit* field(Editor& ed, const char* name) { return Economy::shown<QLineEdit>(ed, QLatin1String(name)); }

TEST_F(Economy, AgeGateOpensForAnAdultYearOnly) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(store_loaded(*ed));
  ASSERT_FALSE(ed->model().shop.shop_adult_ok);
  // The count depends on the demo store's contents: adding or removing an ordinary listing there
  // changes it.
  EXPECT_EQ(ed->model().shop.shop_items.size(), 11u) << "the adult listing stays hidden";
  ASSERT_NE(card_named(*ed, QStringLiteral("Brass knight")), nullptr);

  ASSERT_TRUE(tap(*ed, QStringLiteral("shelf_18plus")));
  EXPECT_EQ(inspector_texts(*ed), (std::vector<QString>{"18+ SHELF", "Adults only",
                                                         "This shelf can hold grown-up artwork, so it stays closed until "
                                                         "you confirm your age. Enter your birth year."}));
  // Tapping the shelf just opens the gate. The tag changes once a year is accepted, so a refusal
  // leaves the creator where they were.
  EXPECT_TRUE(ed->model().shop.shop_tag.isEmpty()) << "the chosen shelf stays";
  EXPECT_NE(card_named(*ed, QStringLiteral("Brass knight")), nullptr) << "and so do its cards";

  // 1899 and 2031 do have four digits and are still turned down, so the year's range is checked as
  // well as its form. The status is read without a wait because these refusals are made in the
  // editor.
  for (const char* refused : {"1899", "2031", ""}) {
    type_into(field(*ed, "birthYear"), QString::fromLatin1(refused));
    ASSERT_TRUE(click(&shelf(*ed), QStringLiteral("CONFIRM")));
    EXPECT_EQ(ed->model().status_text(), u"Enter a four digit birth year.") << refused;
    EXPECT_FALSE(ed->model().shop.shop_busy) << "nothing sent for " << refused;
  }
  // This year passes the editor's own check, so the refusal is a different message and has to be
  // waited for.
  type_into(field(*ed, "birthYear"), QStringLiteral("2020"));
  ASSERT_TRUE(click(&shelf(*ed), QStringLiteral("CONFIRM")));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("The 18+ shelf stays closed on this account.")));
  EXPECT_TRUE(ed->model().shop.shop_tag.isEmpty());
  EXPECT_FALSE(ed->model().shop.shop_adult_ok);

  // The field keeps what was typed; the gate opened anew shows it.
  ASSERT_TRUE(tap(*ed, QStringLiteral("shelf_18plus")));
  ASSERT_NE(field(*ed, "birthYear"), nullptr);
  EXPECT_EQ(field(*ed, "birthYear")->text(), u"2020");
  // Spaces around the year and a fraction after it must not get in the way: this has to be taken
  // as a valid adult year.
  type_into(field(*ed, "birthYear"), QStringLiteral(" 1990.7 "));
  ASSERT_TRUE(click(&shelf(*ed), QStringLiteral("CONFIRM")));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("18+ shelf open.")));
  EXPECT_EQ(ed->model().shop.shop_tag, u"18plus");
  // The tag switches before the new listings are in, so the card is waited for before the items
  // are counted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return card_named(*ed, QStringLiteral("Purple night terror")) != nullptr; }, 10000));
  // The adult shelf replaces the ordinary listings instead of adding to them, leaving the one that
  // was hidden from the eleven.
  ASSERT_EQ(ed->model().shop.shop_items.size(), 1u);
  EXPECT_EQ(card_named(*ed, QStringLiteral("Purple night terror"))->sub(), u"18+");
}

TEST_F(Economy, BuyingMovesThePriceBetweenTheTwoAccounts) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(store_loaded(*ed));
  // The seller's balance is read from the service before the sale, so the check below rests on the
  // difference and not on a fixed starting sum.
  const int64_t seller_before = stored_coins(svc, "kq-store@example.com");
  const size_t things = ed->model().doc.placeables.size();

  ShelfCard* knight = card_named(*ed, QStringLiteral("Brass knight"));
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->badge(), u"60 BB");
  EXPECT_EQ(knight->sub(), u"Characters");
  press(knight);
  EXPECT_EQ(inspector_texts(*ed), (std::vector<QString>{"KQ STORE", "Brass knight",
                                                         "A knight in polished brass armour, loyal to the lantern guild. "
                                                         "Made by a fellow creator, who earns half the price."}));
  QPushButton* buy = action(*ed, "storeAction");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->text(), u"BUY · 60 BB");
  // Both presses are sent before the first purchase is waited for, so the second falls while that
  // one is still under way.
  QTest::mouseClick(buy, Qt::LeftButton);
  QTest::mouseClick(buy, Qt::LeftButton);  // the second press finds the store busy
  EXPECT_EQ(ed->model().status_text(), u"Buying Brass knight...");
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Brass knight is yours: find it under PURCHASED.")));
  EXPECT_EQ(ed->model().shelf.chip, u"purch");
  // The label is waited for separately, since the new balance may show later than the purchase
  // message.
  ASSERT_TRUE(QTest::qWaitFor([&] { return label_text(*ed, "coinsLabel") == u"● 140"; }, 5000))
      << label_text(*ed, "coinsLabel").toStdString();
  // The account starts with 200, so one sale at 60 leaves 140; a second charge would have left 80.
  EXPECT_EQ(stored_coins(svc, "demo@example.com"), 140) << "charged once";
  // Half of the 60 paid is 30.
  EXPECT_EQ(stored_coins(svc, "kq-store@example.com"), seller_before + 30) << "the seller earns half";
  // Exactly one thing is added, at the end of the list, which is why the flag is read from back().
  ASSERT_EQ(ed->model().doc.placeables.size(), things + 1);
  EXPECT_TRUE(jr::truth(ed->model().doc.placeables.back(), "fromStore"));
  EXPECT_FALSE(ed->model().doc.dirty()) << "saved";

  // On PURCHASED; a bought sprite is never offered for sale again.
  ShelfCard* bought = card_named(*ed, QStringLiteral("Brass knight"));
  // Looked up again because buying switched the shelf to the purchased chip; the earlier pointer
  // belongs to the store's card.
  ASSERT_NE(bought, nullptr);
  press(bought);
  EXPECT_EQ(action(*ed, "sellButton"), nullptr);
}

TEST_F(Economy, AListingRepricedAfterItWasShownAsksBeforeCharging) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(store_loaded(*ed));
  ShelfCard* knight = card_named(*ed, QStringLiteral("Brass knight"));
  ASSERT_NE(knight, nullptr);
  press(knight);
  QPushButton* buy = action(*ed, "storeAction");
  ASSERT_NE(buy, nullptr);
  ASSERT_EQ(buy->text(), u"BUY · 60 BB");

  // Changed at the service behind the editor's back: the inspector still offers the knight at 60
  // when BUY is pressed.
  ASSERT_TRUE(set_listing_price(svc, "Brass knight", 90));
  QTest::mouseClick(buy, Qt::LeftButton);
  ASSERT_TRUE(status_is(*ed, QStringLiteral("The price of Brass knight is now 90 BB. Press BUY again to buy it at that price.")));
  // The first press must end in a question, not a sale. The price the creator saw no longer
  // matches, so the full 200 stay in the account.
  EXPECT_EQ(stored_coins(svc, "demo@example.com"), 200) << "nothing charged at a price never shown";
  // Fetched afresh, as the inspector may have built a new button for the new price.
  buy = action(*ed, "storeAction");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->text(), u"BUY · 90 BB") << "the inspector shows the price asked now";
  ASSERT_NE(card_named(*ed, QStringLiteral("Brass knight")), nullptr);
  EXPECT_EQ(card_named(*ed, QStringLiteral("Brass knight"))->badge(), u"90 BB");

  // The price on the button now agrees with the service, so this press buys: 200 less 90 leaves
  // 110.
  QTest::mouseClick(buy, Qt::LeftButton);
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Brass knight is yours: find it under PURCHASED.")));
  EXPECT_EQ(stored_coins(svc, "demo@example.com"), 110);
}

TEST_F(Economy, GeneratedSpriteIsListedAndRemovedAgain) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  // The prompt is put into the model and the generator called directly, so the create form is not
  // part of this test. The sprite's name is the prompt with each word capitalised.
  ed->model().gen.gen_prompt = QStringLiteral("a red kite");
  create::_generate_sprite(ed->model());
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is ready under MY ASSETS.")));

  ShelfCard* kite = card_named(*ed, QStringLiteral("A Red Kite"));
  ASSERT_NE(kite, nullptr);
  press(kite);
  ASSERT_NE(field(*ed, "sellPrice"), nullptr) << "a generated sprite may be sold";
  EXPECT_EQ(field(*ed, "sellPrice")->text(), u"40");
  // These lie one step outside the allowed 5 to 500 on either side. The message is read straight
  // after the press, so the refusal can't depend on an answer from the service.
  for (const char* refused : {"4", "501"}) {
    type_into(field(*ed, "sellPrice"), QString::fromLatin1(refused));
    QTest::mouseClick(action(*ed, "sellButton"), Qt::LeftButton);
    EXPECT_EQ(ed->model().status_text(), u"Pick a price from 5 to 500 Brassbits, or 0 to give it away free.");
  }
  // The fraction is cut off, not rounded: 25.9 is listed at 25, where rounding would give 26.
  type_into(field(*ed, "sellPrice"), QStringLiteral("25.9"));
  QTest::mouseClick(action(*ed, "sellButton"), Qt::LeftButton);
  EXPECT_EQ(ed->model().status_text(), u"Putting it on the shelf...");
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is on the KQ Store at 25 BB. You earn half of every sale.")));

  // The sprite was put on sale from the creator's own assets, so the store has to be loaded before
  // its listing can be found there.
  ASSERT_TRUE(store_loaded(*ed));
  ShelfCard* mine = card_named(*ed, QStringLiteral("A Red Kite"));
  ASSERT_NE(mine, nullptr);
  // A creator's own listing carries this badge where others show their price.
  EXPECT_EQ(mine->badge(), u"YOURS");
  press(mine);
  // The third inspector text is the description, after the heading and the name. Half of 25 is
  // 12.5, and the share is shown rounded down to 12.
  EXPECT_NE(inspector_texts(*ed)[2].indexOf(u"you earn 12 BB every time"), -1) << inspector_texts(*ed)[2].toStdString();
  ASSERT_TRUE(click(&shelf(*ed), QStringLiteral("REMOVE LISTING")));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Listing removed. Anyone who already bought it keeps it.")));
  // Removing a listing reloads the shelf. Until that is done the model could still hold the old
  // items, so the checks below wait for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ed->model().shop.shop_state == u"ready"; }, 10000));
  EXPECT_FALSE(listing_named(*ed, "A Red Kite").is_object()) << "the reloaded shelf no longer holds it";
  EXPECT_EQ(card_named(*ed, QStringLiteral("A Red Kite")), nullptr);
}
}  // namespace
