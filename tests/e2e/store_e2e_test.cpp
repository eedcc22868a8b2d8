// The store in the real editor against the real service's demo store: the age gate, buying a
// second seller's sprite, selling a generated one and taking it off again.
#include "e2e/economy_harness.h"
#include "zevador_edit/create/gen_flow.h"
#include "zevador_edit/store/sell_panel.h"
#include "zevador_edit/store/shop_flow.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kGame = QStringLiteral("The Lantern Keepers");

// Loads the chosen shelf and waits for its answer.
bool loaded(Editor& ed) {
  _load_shop(ed);
  return QTest::qWaitFor([&] { return ed.shop.shop_state != u"loading"; }, 10000) && ed.shop.shop_state == u"ready";
}

Json listing_named(const Editor& ed, const char* name) {
  for (const Json& l : ed.shop.shop_items)
    if (jr::str(l, "name") == name) return l;
  return Json();
}

QPushButton* find_button(QWidget& root, const char* name) { return root.findChild<QPushButton*>(QLatin1String(name)); }

TEST_F(Economy, AgeGateOpensForAnAdultYearOnly) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ed->shelf.chip = QStringLiteral("store");
  ASSERT_TRUE(loaded(*ed));
  ASSERT_FALSE(ed->shop.shop_adult_ok);
  const size_t all = ed->shop.shop_items.size();
  EXPECT_EQ(all, 11u) << "the adult listing stays hidden";

  Inspector insp;
  std::unique_ptr<QWidget> column(_shelves_column(*ed, insp.info));
  QPushButton* adult = find_button(*column, "shelf_18plus");
  ASSERT_NE(adult, nullptr);
  QTest::mouseClick(adult, Qt::LeftButton);
  EXPECT_EQ(insp.info.kicker->text(), u"18+ SHELF");
  EXPECT_EQ(insp.info.name->text(), u"Adults only");
  EXPECT_TRUE(ed->shop.shop_tag.isEmpty()) << "the chosen shelf stays";
  EXPECT_EQ(ed->shop.shop_items.size(), all);

  auto* year = insp.root.findChild<QLineEdit*>(QStringLiteral("birthYear"));
  ASSERT_NE(year, nullptr);
  for (const char* refused : {"1899", "2031", ""}) {
    type_into(year, QString::fromLatin1(refused));
    ASSERT_TRUE(click(&insp.root, QStringLiteral("CONFIRM")));
    EXPECT_EQ(ed->status_text(), u"Enter a four digit birth year.") << refused;
    EXPECT_FALSE(ed->shop.shop_busy) << "nothing sent for " << refused;
  }
  type_into(year, QStringLiteral("2020"));
  ASSERT_TRUE(click(&insp.root, QStringLiteral("CONFIRM")));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("The 18+ shelf stays closed on this account.")));
  EXPECT_TRUE(ed->shop.shop_tag.isEmpty());
  EXPECT_FALSE(ed->shop.shop_adult_ok);

  // The field keeps what was typed; a gate opened anew shows it.
  _show_adult_gate(*ed, insp.info);
  year = insp.root.findChild<QLineEdit*>(QStringLiteral("birthYear"));
  EXPECT_EQ(year->text(), u"2020");
  type_into(year, QStringLiteral(" 1990.7 "));
  ASSERT_TRUE(click(&insp.root, QStringLiteral("CONFIRM")));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("18+ shelf open.")));
  EXPECT_EQ(ed->shop.shop_tag, u"18plus");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ed->shop.shop_state == u"ready"; }, 10000));
  ASSERT_EQ(ed->shop.shop_items.size(), 1u);
  EXPECT_EQ(jr::str(ed->shop.shop_items[0], "name"), "Purple night terror");
}

TEST_F(Economy, BuyingMovesThePriceBetweenTheTwoAccounts) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ed->shelf.chip = QStringLiteral("store");
  ASSERT_TRUE(loaded(*ed));
  const Json knight = listing_named(*ed, "Brass knight");
  ASSERT_TRUE(knight.is_object());
  const int64_t seller_before = stored_coins(svc, "kq-store@example.com");
  const size_t things = ed->doc.placeables.size();

  Inspector insp;
  _show_store_info(*ed, insp.info, knight);
  EXPECT_EQ(insp.info.kicker->text(), u"KQ STORE");
  QPushButton* buy = find_button(insp.root, "storeAction");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->text(), u"BUY · 60 BB");
  QTest::mouseClick(buy, Qt::LeftButton);
  QTest::mouseClick(buy, Qt::LeftButton);  // the second press finds the store busy
  EXPECT_EQ(ed->status_text(), u"Buying Brass knight...");
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Brass knight is yours: find it under PURCHASED.")));
  EXPECT_EQ(ed->shelf.chip, u"purch");
  ASSERT_TRUE(QTest::qWaitFor([&] { return label_text(*ed, "coinsLabel") == u"● 140"; }, 5000))
      << label_text(*ed, "coinsLabel").toStdString();
  EXPECT_EQ(stored_coins(svc, "demo@example.com"), 140) << "charged once";
  EXPECT_EQ(stored_coins(svc, "kq-store@example.com"), seller_before + 30) << "the seller earns half";
  ASSERT_EQ(ed->doc.placeables.size(), things + 1);
  EXPECT_TRUE(jr::truth(ed->doc.placeables.back(), "fromStore"));
  EXPECT_EQ(jr::str(ed->doc.placeables.back(), "name"), "Brass knight");

  // A bought sprite is never offered for sale again.
  Inspector again;
  _show_sell_controls(*ed, ed->doc.placeables.back(), again.info.actions);
  EXPECT_EQ(again.info.actions->count(), 0);
}

TEST_F(Economy, GeneratedSpriteIsListedAndRemovedAgain) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ed->gen.gen_prompt = QStringLiteral("a red kite");
  _generate_sprite(*ed);
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is ready under MY ASSETS.")));
  const Json entry = ed->doc.placeables.back();

  Inspector insp;
  _show_sell_controls(*ed, entry, insp.info.actions);
  auto* price = insp.root.findChild<QLineEdit*>(QStringLiteral("sellPrice"));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->text(), u"40");
  for (const char* refused : {"4", "501"}) {
    type_into(price, QString::fromLatin1(refused));
    QTest::mouseClick(find_button(insp.root, "sellButton"), Qt::LeftButton);
    EXPECT_EQ(ed->status_text(), u"Pick a price from 5 to 500 Brassbits, or 0 to give it away free.");
  }
  type_into(price, QStringLiteral("25.9"));
  QTest::mouseClick(find_button(insp.root, "sellButton"), Qt::LeftButton);
  EXPECT_EQ(ed->status_text(), u"Putting it on the shelf...");
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is on the KQ Store at 25 BB. You earn half of every sale.")));

  ed->shelf.chip = QStringLiteral("store");
  ASSERT_TRUE(loaded(*ed));
  const Json mine = listing_named(*ed, "A Red Kite");
  ASSERT_TRUE(mine.is_object());
  EXPECT_TRUE(jr::truth(mine, "mine"));
  _show_store_info(*ed, insp.info, mine);
  EXPECT_NE(insp.info.desc->text().indexOf(u"you earn 12 BB every time"), -1) << insp.info.desc->text().toStdString();
  ASSERT_TRUE(click(&insp.root, QStringLiteral("REMOVE LISTING")));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Listing removed. Anyone who already bought it keeps it.")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ed->shop.shop_state == u"ready"; }, 10000));
  EXPECT_FALSE(listing_named(*ed, "A Red Kite").is_object()) << "the reloaded shelf no longer holds it";
}
}  // namespace
