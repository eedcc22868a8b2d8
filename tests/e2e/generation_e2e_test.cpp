// Coins and sprite generation in the real editor against the real service.
#include "e2e/economy_harness.h"
#include "zevador_edit/create/gen_card.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kGame = QStringLiteral("The Lantern Keepers");

// The card's field and button, typed and pressed as the creator would.
void press_generate(Editor& ed, QWidget* card, const QString& prompt, int presses = 1) {
  auto* field = card->findChild<QLineEdit*>(QStringLiteral("genPrompt"));
  ASSERT_NE(field, nullptr);
  Economy::type_into(field, prompt);
  EXPECT_EQ(ed.gen.gen_prompt, prompt);
  auto* go = card->findChild<QPushButton*>(QStringLiteral("genButton"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->text(), u"40 BB");
  for (int i = 0; i < presses; ++i) QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(Economy, GeneratedSpriteCostsFortyAndLandsInMyAssets) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  Editor* ed = open_game(svc, QStringLiteral("demo@example.com"), svc.demo_password(), kGame);
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(label_text(*ed, "coinsLabel"), u"● 200");
  const size_t things = ed->doc.placeables.size();

  std::unique_ptr<QWidget> card(_gen_card(*ed));
  press_generate(*ed, card.get(), QStringLiteral("A GRUMPY postbox with legs"), 2);
  EXPECT_TRUE(ed->gen.gen_busy);
  ASSERT_TRUE(status_is(*ed, QStringLiteral("A Grumpy Postbox With Legs is ready under MY ASSETS.")));
  EXPECT_FALSE(ed->gen.gen_busy);
  EXPECT_TRUE(ed->gen.gen_prompt.isEmpty());
  EXPECT_EQ(ed->shelf.chip, u"mine");
  ASSERT_TRUE(QTest::qWaitFor([&] { return label_text(*ed, "coinsLabel") == u"● 160"; }, 5000))
      << "two presses, one charge: " << label_text(*ed, "coinsLabel").toStdString();
  EXPECT_EQ(stored_coins(svc, "demo@example.com"), 160);

  ASSERT_EQ(ed->doc.placeables.size(), things + 1);
  const Json& entry = ed->doc.placeables.back();
  EXPECT_EQ(jr::str(entry, "name"), "A Grumpy Postbox With Legs");
  EXPECT_TRUE(jr::text(entry, "sprite").startsWith(u"img:"));
  EXPECT_FALSE(jr::text(entry, "svg").isEmpty());
  EXPECT_FALSE(entry.contains("fromStore"));
  const Json& member = jr::list(ed->doc.studio, "cast").back();
  EXPECT_EQ(jr::str(member, "look"), "A GRUMPY postbox with legs");
  EXPECT_EQ(jr::str(member, "id"), jr::str(entry, "refId"));
}

TEST_F(Economy, TooFewCoinsStopsHereOrIsRefusedThere) {
  ServiceFixture svc({.demo = true});
  ASSERT_TRUE(svc.ok());
  ASSERT_TRUE(svc.add_user(QStringLiteral("poor@example.com"), QStringLiteral("pw-poor-1"), 39));
  Editor* ed = open_game(svc, QStringLiteral("poor@example.com"), QStringLiteral("pw-poor-1"), QStringLiteral("My first game"));
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(label_text(*ed, "coinsLabel"), u"● 39");
  const size_t things = ed->doc.placeables.size();

  std::unique_ptr<QWidget> card(_gen_card(*ed));
  press_generate(*ed, card.get(), QStringLiteral("a red kite"));
  EXPECT_EQ(ed->status_text(), u"You need 40 Brassbits for a sprite. You have 39.");
  EXPECT_FALSE(ed->gen.gen_busy) << "nothing was sent";

  // Without a loaded balance the service decides.
  ed->gen.coins = -1;
  press_generate(*ed, card.get(), QStringLiteral("a red kite"));
  ASSERT_TRUE(status_is(*ed, QStringLiteral("Not enough Brassbits: a sprite costs 40 BB.")));
  EXPECT_EQ(ed->doc.placeables.size(), things);
  EXPECT_EQ(ed->gen.gen_prompt, u"a red kite") << "the prompt stays for another try";
  EXPECT_EQ(stored_coins(svc, "poor@example.com"), 39);
}
}  // namespace
