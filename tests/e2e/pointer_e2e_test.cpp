// The store and the shelf with the pointer as a creator moves it (through the window system: Enter
// and Leave delivered, the widget under the pointer found by Qt), against the real service.
#include "e2e/economy_harness.h"
#include "support/pointer.h"
#include "zevador_edit/create/gen_flow.h"
#include "zevador_edit/store/shop_flow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Checks what lies under the pointer and who holds the keyboard focus while the shelf rebuilds
// itself after presses, requests and purchases. The Pointing fixture opens the demo account's
// editor in an active window, and each test then moves one Pointer through the steps in order.
// Later presses often happen without a move, so they land on whatever the rebuild has put there.
// Outcomes are read from the status line, the model and the stored coins, which together show
// whether a stray press bought or saved something.
const QString kGame = QStringLiteral("The Lantern Keepers");
const char* kDemo = "demo@example.com";

// Looks only among the controls now shown on the shelf, and gives nullptr when there is none, so
// tests call it again after each step that may rebuild.
QPushButton* shown_button(Editor& ed, const char* name) { return Economy::shown<QPushButton>(ed, QLatin1String(name)); }
QLineEdit* shown_field(Editor& ed, const char* name) { return Economy::shown<QLineEdit>(ed, QLatin1String(name)); }

// Clicks a field with the pointer and types text into it in place of what it held.
void type_with_pointer(Pointer& pointer, QLineEdit* field, const QString& text) {
  pointer.move_to(field);
  pointer.click();
  // The click gives the field focus but also places the cursor, so the old text is selected
  // afterwards and then removed.
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

bool is_save_button(const QWidget* w) {
  // The cast gives null both for a null widget and for one that is not a button, so having no
  // focus at all counts as not on SAVE.
  const auto* b = qobject_cast<const QPushButton*>(w);
  return b && b->text() == u"SAVE";
}

// Presses Space where the keyboard focus is, as a creator carrying on would.
void space_on_focus(Editor& ed) {
  // With no focused widget the key goes to the editor itself, so a handler there would still be
  // noticed.
  QWidget* f = QApplication::focusWidget();
  QTest::keyClick(f ? f : &ed, Qt::Key_Space);
  settle();
}

// The demo account's editor on its game, the window active so that it has the keyboard focus.
class Pointing : public Economy {
 public:
  void SetUp() override {
    Economy::SetUp();
    ASSERT_TRUE(svc.ok());
    ed = open_game(svc, QString::fromLatin1(kDemo), svc.demo_password(), kGame);
    ASSERT_NE(ed, nullptr);
    // Keyboard focus needs an active window; without one, QApplication::focusWidget() would be
    // null and the focus checks would have nothing to look at.
    ed->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(ed->window());
    settle();
  }
  /// A sprite of the creator's own, generated for the test.
  bool generated(const QString& prompt, const QString& ready) {
    // Sets the prompt in the model and skips the card, for tests that need a sprite but do not
    // test typing. It costs coins like any generation, so take a starting balance after it.
    ed->model().gen.gen_prompt = prompt;
    create::_generate_sprite(ed->model());
    return status_is(*ed, ready);
  }
  int64_t coins() const { return stored_coins(svc, kDemo); }

  // GoogleTest makes a new fixture object for each test, so every test has its own service and an
  // unspent demo balance.
  ServiceFixture svc{{.demo = true}};
  Editor* ed = nullptr;
};

TEST_F(Pointing, SellingFromMyAssetsWithAPressAndAStillPointer) {
  ASSERT_TRUE(generated(QStringLiteral("a red kite"), QStringLiteral("A Red Kite is ready under MY ASSETS.")));
  ShelfCard* kite = card_named(*ed, QStringLiteral("A Red Kite"));
  ASSERT_NE(kite, nullptr);

  Pointer pointer(ed);
  pointer.move_to(kite);
  pointer.click();
  settle();
  // Compares the pointers, not just the names: a rebuilt card with the same name would fail here.
  ASSERT_EQ(card_named(*ed, QStringLiteral("A Red Kite")), kite) << "the press kept the card under the still pointer";
  EXPECT_EQ(qobject_cast<ShelfCard*>(pointer.under()), card_named(*ed, QStringLiteral("A Red Kite")));
  QLineEdit* price = shown_field(*ed, "sellPrice");
  ASSERT_NE(price, nullptr) << "the sell controls stay for the card that was pressed";

  type_with_pointer(pointer, price, QStringLiteral("25"));
  QPushButton* sell = shown_button(*ed, "sellButton");
  ASSERT_NE(sell, nullptr);
  pointer.move_to(sell);
  pointer.click();
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is on the KQ Store at 25 BB. You earn half of every sale.")));
}

TEST_F(Pointing, ConfirmPressedAgainAfterARefusedYearBuysNothing) {
  ASSERT_TRUE(store_loaded(*ed));
  // Taken from the service's database, so a purchase would show even if the editor's label did not
  // follow.
  const int64_t before = coins();
  const size_t things = ed->model().doc.placeables.size();

  Pointer pointer(ed);
  pointer.move_to(shown_button(*ed, "shelf_18plus"));
  pointer.click();
  QLineEdit* year = shown_field(*ed, "birthYear");
  ASSERT_NE(year, nullptr);
  // A birth year of 2020 is too recent for the shelf, so the service's refusal is what the next
  // steps build on.
  type_with_pointer(pointer, year, QStringLiteral("2020"));
  QPushButton* confirm = shown_button(*ed, "confirmAdult");
  ASSERT_NE(confirm, nullptr);
  pointer.move_to(confirm);
  pointer.click();
  ASSERT_TRUE(status_is(*ed, QStringLiteral("The 18+ shelf stays closed on this account.")));
  ASSERT_NE(pointer.under(), nullptr);
  // If the refusal moved the controls, the next press at the same spot could land on a listing or
  // a BUY button.
  EXPECT_EQ(pointer.under()->objectName(), u"confirmAdult") << "CONFIRM stays under the pointer";

  // Pressed again, and double-clicked, where the pointer stands.
  pointer.click();
  // Lets any request from this press finish before the double click, so those presses are not
  // ignored merely because the shop is busy.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ed->model().shop.shop_busy; }, 10000));
  pointer.double_click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ed->model().shop.shop_busy; }, 10000));
  settle();
  EXPECT_EQ(ed->model().status_text(), u"The 18+ shelf stays closed on this account.");
  EXPECT_EQ(pointer.under()->objectName(), u"confirmAdult");
  EXPECT_EQ(coins(), before) << "nothing was bought";
  EXPECT_EQ(ed->model().doc.placeables.size(), things);
}

TEST_F(Pointing, PressingAListingThenMovingAcrossOthersToBuyBuysThePressedOne) {
  ASSERT_TRUE(store_loaded(*ed));
  const int64_t before = coins();
  std::vector<ShelfCard*> cards = shelf_cards(*ed);
  // One card to choose and three others to cross.
  ASSERT_GE(cards.size(), 4u);
  ShelfCard* chosen = card_named(*ed, QStringLiteral("Brass knight"));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->badge(), u"60 BB");

  Pointer pointer(ed);
  pointer.move_to(chosen);
  pointer.click();
  QPushButton* buy = shown_button(*ed, "storeAction");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->text(), u"BUY · 60 BB");
  int crossed = 0;
  for (ShelfCard* c : shelf_cards(*ed)) {
    // Skips the chosen listing by pointer and also by name, in case a rebuild has replaced its
    // card, and stops moving after three cards.
    if (c == chosen || c->name() == u"Brass knight" || crossed == 3) continue;
    pointer.move_to(c);
    ++crossed;
    // The second inspector text is the listing's name; it must stay on the pressed card while the
    // pointer passes over others.
    EXPECT_EQ(inspector_texts(*ed)[1], u"Brass knight") << "crossing " << c->name().toStdString();
  }
  ASSERT_EQ(crossed, 3);
  // Looked up again, because crossing the cards may have replaced the button found earlier.
  buy = shown_button(*ed, "storeAction");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->text(), u"BUY · 60 BB");
  pointer.move_to(buy);
  // Makes sure the click reaches this button and not something lying over it.
  ASSERT_EQ(pointer.under(), buy);
  pointer.click();
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Brass knight is yours: find it under PURCHASED.")));
  EXPECT_EQ(jr::str(ed->model().doc.placeables.back(), "name"), "Brass knight");
  // The price on the button is the amount charged: 60 coins less in the service's database.
  EXPECT_EQ(coins(), before - 60);
}

TEST_F(Pointing, AfterAGenerationAndAPurchaseTheKeyboardIsNotOnSave) {
  Pointer pointer(ed);
  pointer.move_to(shown_button(*ed, "chip_gen"));
  pointer.click();
  QLineEdit* prompt = shown_field(*ed, "genPrompt");
  ASSERT_NE(prompt, nullptr);
  type_with_pointer(pointer, prompt, QStringLiteral("a red kite"));
  // The click must have put the focus in the field, or the later checks on where it goes would
  // start from the wrong place.
  ASSERT_EQ(QApplication::focusWidget(), prompt);
  QTest::keyClick(prompt, Qt::Key_Return);
  settle();
  EXPECT_TRUE(ed->model().gen.gen_busy);
  // Enter rebuilds the card and the old field goes away, so the focus has to be handed to the new
  // one.
  EXPECT_EQ(QApplication::focusWidget(), shown_field(*ed, "genPrompt")) << "the rebuilt card's field keeps the keys";
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is ready under MY ASSETS.")));
  settle();
  EXPECT_FALSE(is_save_button(QApplication::focusWidget()));
  // Space presses a focused button. Had the focus fallen on SAVE, the game would be saved and the
  // status line would no longer show the sprite's message.
  space_on_focus(*ed);
  EXPECT_EQ(ed->model().status_text(), u"A Red Kite is ready under MY ASSETS.") << "Space saved the game";

  // The same check for a purchase, where the pressed button and not a text field held the focus
  // before the shelf changed.
  ASSERT_TRUE(store_loaded(*ed));
  pointer.move_to(card_named(*ed, QStringLiteral("Brass knight")));
  pointer.click();
  QPushButton* buy = shown_button(*ed, "storeAction");
  ASSERT_NE(buy, nullptr);
  pointer.move_to(buy);
  pointer.click();
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Brass knight is yours: find it under PURCHASED.")));
  settle();
  EXPECT_FALSE(is_save_button(QApplication::focusWidget()));
  space_on_focus(*ed);
  EXPECT_EQ(ed->model().status_text(), u"Brass knight is yours: find it under PURCHASED.") << "Space saved the game";
}

TEST_F(Pointing, RemovingAListingKeepsTheRowWhereItWasAndAPressAfterBuysNothing) {
  ASSERT_TRUE(generated(QStringLiteral("a red kite"), QStringLiteral("A Red Kite is ready under MY ASSETS.")));
  ed->model().shop.sell_price = QStringLiteral("25");
  // The sprite just generated is the last placeable, so this puts up the red kite at the price set
  // above.
  store::_sell_asset(ed->model(), ed->model().doc.placeables.back());
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Red Kite is on the KQ Store at 25 BB. You earn half of every sale.")));
  ASSERT_TRUE(store_loaded(*ed));
  // Read after the generation has been paid for, so only a purchase from here on could change it.
  const int64_t before = coins();
  const size_t things = ed->model().doc.placeables.size();

  auto* row = shown<QScrollArea>(*ed, QStringLiteral("shelfRow"));
  ASSERT_NE(row, nullptr);
  ASSERT_GT(row->horizontalScrollBar()->maximum(), 0) << "the row must scroll for this test";
  // Starts from the far end, where a row that jumped back to its start would be easy to tell.
  row->horizontalScrollBar()->setValue(row->horizontalScrollBar()->maximum());
  ShelfCard* mine = card_named(*ed, QStringLiteral("A Red Kite"));
  ASSERT_NE(mine, nullptr);
  Pointer pointer(ed);
  pointer.move_to(mine);
  pointer.click();
  QPushButton* remove = shown_button(*ed, "storeAction");
  ASSERT_NE(remove, nullptr);
  ASSERT_EQ(remove->text(), u"REMOVE LISTING");
  // Read after the press and from a row looked up again, since showing the listing's details may
  // rebuild the shelf.
  const int scrolled = shown<QScrollArea>(*ed, QStringLiteral("shelfRow"))->horizontalScrollBar()->value();
  pointer.move_to(remove);
  pointer.click();
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Listing removed. Anyone who already bought it keeps it.")));
  // The removal's message can come before the listings are loaded again, so the row is checked
  // only once the store is ready.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ed->model().shop.shop_state == u"ready"; }, 10000));
  settle();
  EXPECT_EQ(card_named(*ed, QStringLiteral("A Red Kite")), nullptr);
  row = shown<QScrollArea>(*ed, QStringLiteral("shelfRow"));
  // With one card fewer the row may be shorter: scrolled to 300 with a new maximum of 200, it
  // should rest at 200.
  EXPECT_EQ(row->horizontalScrollBar()->value(), std::min(scrolled, row->horizontalScrollBar()->maximum()))
      << "the row did not jump back to its start";
  // Guards the check above, which would also pass at 0 if the shortened row no longer scrolled.
  EXPECT_GT(row->horizontalScrollBar()->value(), 0);

  pointer.click();  // where REMOVE LISTING was
  pointer.double_click();
  settle();
  // Checked without waiting, so a request started by one of these presses would still be seen as
  // busy.
  EXPECT_FALSE(ed->model().shop.shop_busy);
  EXPECT_EQ(coins(), before) << "nothing was bought";
  EXPECT_EQ(ed->model().doc.placeables.size(), things);
}
}  // namespace
