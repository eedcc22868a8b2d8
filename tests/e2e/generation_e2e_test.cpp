// Coins and sprite generation in the real editor against the real service.
#include "e2e/economy_harness.h"
#include "zevador_edit/create/gen_flow.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Follows one sprite from typed prompt to saved game and checks each stage in several places: the
// editor's model, the shelf's widgets, and the service's replies or stored coins. Every test
// starts its own service and goes through open_game, which returns an editor only after a balance
// has loaded; the local price check depends on that balance. Starting a generation rebuilds the
// card, so the tests look its controls up again instead of keeping pointers across a request.
const QString kGame = QStringLiteral("The Lantern Keepers");

// Looked up at each call, because a rebuild leaves the old field hidden until it is deleted. Gives
// nullptr when no generation card is shown.
QLineEdit* prompt_field(Editor& ed) { return Economy::shown<QLineEdit>(ed, QStringLiteral("genPrompt")); }
QPushButton* gen_button(Editor& ed) { return Economy::shown<QPushButton>(ed, QStringLiteral("genButton")); }

// Types the prompt into the shelf's generation card and presses Enter, as the creator would.
void press_generate(Editor& ed, const QString& prompt) {
  QLineEdit* field = prompt_field(ed);
  // A fatal assertion here leaves only this helper, not the test that called it, so the callers
  // check the outcome themselves.
  ASSERT_NE(field, nullptr);
  Economy::type_into(field, prompt);
  // The generation reads its description from the model, not from the field, so the typed text
  // must have arrived there before Enter.
  EXPECT_EQ(ed.model().gen.gen_prompt, prompt);
  ASSERT_NE(gen_button(ed), nullptr);
  EXPECT_EQ(gen_button(ed)->text(), u"40 BB");
  QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(Economy, GeneratedSpriteCostsFortyAndLandsInMyAssets) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(label_text(*ed, "coinsLabel"), u"● 200");
  // Counted beforehand, so the later check for one more thing holds whatever the game starts with.
  const size_t things = ed->model().doc.placeables.size();

  ASSERT_TRUE(tap(*ed, QStringLiteral("chip_gen")));
  press_generate(*ed, QStringLiteral("A GRUMPY postbox with legs"));
  // Checked without a wait: the key press itself must mark the model busy, or a quick second Enter
  // could send again.
  EXPECT_TRUE(ed->model().gen.gen_busy);
  // The rebuilt card waits; Enter in it again sends nothing.
  ASSERT_NE(gen_button(*ed), nullptr);
  EXPECT_EQ(gen_button(*ed)->text(), u"DRAWING...");
  EXPECT_FALSE(gen_button(*ed)->isEnabled());
  // One charge takes 200 to 160; if this second Enter were sent too, the balance would end at 120.
  QTest::keyClick(prompt_field(*ed), Qt::Key_Return);
  // The name is the prompt with each word capitalized and the rest lowered, so GRUMPY becomes
  // Grumpy.
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Grumpy Postbox With Legs is ready under MY ASSETS.")));
  EXPECT_FALSE(ed->model().gen.gen_busy);
  EXPECT_TRUE(ed->model().gen.gen_prompt.isEmpty());
  EXPECT_EQ(ed->model().shelf.chip, u"mine");
  EXPECT_NE(card_named(*ed, QStringLiteral("A Grumpy Postbox With Legs")), nullptr) << "on MY ASSETS";
  // Waited for separately, so the test does not need the label and the status line to change at
  // the same moment.
  ASSERT_TRUE(QTest::qWaitFor([&] { return label_text(*ed, "coinsLabel") == u"● 160"; }, 5000))
      << "two presses, one charge: " << label_text(*ed, "coinsLabel").toStdString();
  EXPECT_EQ(stored_coins(svc, "demo@example.com"), 160);

  ASSERT_EQ(ed->model().doc.placeables.size(), things + 1);
  // A reference into the model's own list, so nothing may add or remove a placeable while the
  // checks below use it.
  const Json& entry = ed->model().doc.placeables.back();
  EXPECT_EQ(jr::str(entry, "name"), "A Grumpy Postbox With Legs");
  EXPECT_TRUE(jr::text(entry, "sprite").startsWith(u"img:"));
  EXPECT_FALSE(jr::text(entry, "svg").isEmpty());
  EXPECT_FALSE(entry.contains("fromStore"));
  const Json& member = jr::list(ed->model().doc.studio, "cast").back();
  // The cast member keeps the description exactly as typed, while the placeable's name was
  // recased; the two are tied by id and refId.
  EXPECT_EQ(jr::str(member, "look"), "A GRUMPY postbox with legs");
  EXPECT_EQ(jr::str(member, "id"), jr::str(entry, "refId"));

  // The save that followed holds it.
  EXPECT_FALSE(ed->model().doc.dirty());
  const std::string token = svc.login(QStringLiteral("demo@example.com"), svc.demo_password());
  const ServiceReply saved = svc.call("GET", "/api/editor/" + ed->model().doc.project_id.toStdString(), Json(), token);
  EXPECT_EQ(saved.status, 200);
  // Searches the raw reply for the sprite's reference, so the check does not depend on where in
  // the saved game it sits.
  EXPECT_NE(saved.raw.find(jr::str(entry, "sprite")), std::string::npos) << "the saved game has the sprite";
}

TEST_F(Economy, TooFewCoinsStopsHereOrIsRefusedThere) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  // 39 is one coin below the price of 40, the closest balance that must still be refused.
  ASSERT_TRUE(svc.add_user(QStringLiteral("poor@example.com"), QStringLiteral("pw-poor-1"), 39));
  Editor* ed = open_game(svc, QStringLiteral("poor@example.com"), QStringLiteral("pw-poor-1"), QStringLiteral("My first game"));
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(label_text(*ed, "coinsLabel"), u"● 39");
  const size_t things = ed->model().doc.placeables.size();

  ASSERT_TRUE(tap(*ed, QStringLiteral("chip_gen")));
  press_generate(*ed, QStringLiteral("a red kite"));
  // No wait is needed: with a loaded balance the refusal is made in the editor during the key
  // press.
  EXPECT_EQ(ed->model().status_text(), u"You need 40 Brassbits for a sprite. You have 39.");
  EXPECT_FALSE(ed->model().gen.gen_busy) << "nothing was sent";

  // Without a loaded balance the service decides.
  ed->model().gen.coins = -1;
  press_generate(*ed, QStringLiteral("a red kite"));
  // This refusal has to travel to the service and back, hence the wait, and it must cost nothing:
  // 39 coins stay stored.
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Not enough Brassbits: a sprite costs 40 BB.")));
  EXPECT_EQ(ed->model().doc.placeables.size(), things);
  EXPECT_EQ(ed->model().gen.gen_prompt, u"a red kite") << "the prompt stays for another try";
  EXPECT_EQ(stored_coins(svc, "poor@example.com"), 39);
}
// The field takes what the service draws from and no more: a description typed past 500
// characters stops at 500, and that one is drawn.
TEST_F(Economy, APromptStopsAtWhatTheServiceTakesAndThatOneIsDrawn) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(tap(*ed, QStringLiteral("chip_gen")));
  QLineEdit* field = prompt_field(*ed);
  ASSERT_NE(field, nullptr);
  // Five characters 130 times make 650, so the last 150 typed must be dropped and exactly 100
  // repeats remain.
  Economy::type_into(field, QStringLiteral("kite ").repeated(130));
  EXPECT_EQ(field->text().size(), 500);
  EXPECT_EQ(ed->model().gen.gen_prompt.size(), 500);
  QTest::keyClick(field, Qt::Key_Return);
  // The name is cut at 32 characters: six times "Kite " is 30, and "Ki" fills the last two.
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Kite Kite Kite Kite Kite Kite Ki is ready under MY ASSETS.")))
      << ed->model().status_text().toStdString();

  // Longer than the field allows (set another way): refused here with the reason, nothing sent.
  ed->model().gen.gen_prompt = QString(501, u'k');
  // Called directly, since the field would never let 501 characters through. The status is checked
  // at once because the refusal happens before any request.
  create::_generate_sprite(ed->model());
  EXPECT_EQ(ed->model().status_text(), u"Describe it in at most 500 characters; this description has 501.");
  EXPECT_FALSE(ed->model().gen.gen_busy);
}

}  // namespace
