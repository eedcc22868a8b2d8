// A generated or bought sprite lands in the game as a cast member and one of the creator's own things.
#include "zevador_edit/create/gen_assets.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/trade.h"

#include <gtest/gtest.h>

namespace {
// Starts with one cast member and no placeables, so the tests can tell an added entry from what
// was there before.
Document fresh() {
  Document doc;
  doc.setup(QStringLiteral("g1"), Json{{"studio", {{"cast", Json::array({{{"id", "hero"}}})}}}});
  return doc;
}
}  // namespace

// The id and the time are passed in, which makes the whole result predictable. The look keeps the
// full trimmed prompt, while the name uses only its first 32 characters. Those end at the lone "a"
// before "very", which shows that the leading spaces are removed before the cut.
TEST(StoreAssets, AGeneratedSpriteJoinsTheCastAndMyAssets) {
  Document doc = fresh();
  const QString prompt = QStringLiteral("  a grumpy postbox with legs and a very long hat on top  ");
  const GenAnswer answer = read_gen_answer(200, {{"sprite", "img:ab12"}, {"marker", "<svg/>"}});
  ASSERT_TRUE(add_generated_sprite(doc, prompt, answer, QStringLiteral("n1"), 1700000000123));
  const Json& cast = doc.studio["cast"];
  // Stops the test if nothing was added, since the lines below index the second member.
  ASSERT_EQ(cast.size(), 2u);
  EXPECT_EQ(cast[0]["id"], "hero") << "the cast keeps what it had";
  // Compares the whole object, so an extra or missing key fails too. A new field in the cast
  // member has to be added here.
  EXPECT_EQ(cast[1], (Json{{"id", "n1"},
                           {"name", "A Grumpy Postbox With Legs And A"},
                           {"role", "npc"},
                           {"look", "a grumpy postbox with legs and a very long hat on top"},
                           {"personality", ""},
                           {"voice", ""},
                           {"stats", {{"hp", 10}, {"speed", 3}}},
                           {"customStats", Json::array()},
                           {"sprite", "img:ab12"},
                           {"notes", "Generated in the Game Launcher"},
                           {"updatedAt", 1700000000123}}));
  ASSERT_EQ(doc.placeables.size(), 1u);
  // The placeable points back to the cast member through refId and repeats its name, sprite, hp
  // and speed. The answer's marker is stored as svg.
  EXPECT_EQ(doc.placeables[0], (Json{{"kind", "npc"}, {"refId", "n1"}, {"name", "A Grumpy Postbox With Legs And A"},
                                     {"sprite", "img:ab12"}, {"svg", "<svg/>"}, {"hp", 10}, {"speed", 3}}));
  EXPECT_TRUE(may_sell(doc.placeables[0])) << "a generated sprite may be sold";
  EXPECT_FALSE(doc.dirty()) << "the caller marks the change";
}

// Covers an empty sprite with a good status and a filled sprite with a bad one. After all three
// calls the cast still holds only the hero, so a refused answer leaves no half-added entry.
TEST(StoreAssets, NoSpriteAddsNothing) {
  Document doc = fresh();
  EXPECT_FALSE(add_generated_sprite(doc, QStringLiteral("kite"), read_gen_answer(200, {{"sprite", ""}}), "n", 1));
  EXPECT_FALSE(add_generated_sprite(doc, QStringLiteral("kite"), read_gen_answer(500, {{"sprite", "img:a"}}), "n", 1));
  EXPECT_FALSE(add_bought_sprite(doc, read_buy_answer(402, {{"sprite", "img:a"}}, Json::object()), "n", 1));
  EXPECT_EQ(doc.studio["cast"].size(), 1u);
  EXPECT_TRUE(doc.placeables.empty());
}

// The same answer is added twice under different ids, and nothing merges the two: the cast grows
// from one to three and the placeables to two.
TEST(StoreAssets, ABoughtSpriteIsMarkedFromTheStoreAndAddedAgainAtEveryPress) {
  Document doc = fresh();
  const BuyAnswer a = read_buy_answer(200, {{"sprite", "img:ff"}, {"name", "Owl"}}, {{"name", "Kite"}});
  ASSERT_TRUE(add_bought_sprite(doc, a, QStringLiteral("b1"), 5));
  ASSERT_TRUE(add_bought_sprite(doc, a, QStringLiteral("b2"), 6));
  const Json& cast = doc.studio["cast"];
  ASSERT_EQ(cast.size(), 3u);
  EXPECT_EQ(cast[1]["look"], "From the KQ Store");
  EXPECT_EQ(cast[1]["notes"], "Bought on the KQ Store");
  EXPECT_EQ(cast[1]["fromStore"], true);
  EXPECT_EQ(cast[2]["id"], "b2");
  ASSERT_EQ(doc.placeables.size(), 2u);
  // The fromStore mark has to reach the placeable as well as the cast member, because may_sell
  // reads the placeable. The svg is empty for a bought sprite.
  EXPECT_EQ(doc.placeables[0], (Json{{"kind", "npc"}, {"refId", "b1"}, {"name", "Owl"}, {"sprite", "img:ff"},
                                     {"svg", ""}, {"hp", 10}, {"speed", 3}, {"fromStore", true}}));
  EXPECT_FALSE(may_sell(doc.placeables[0])) << "a bought sprite is never sold again";
}

// Underscores become spaces, and a digit beside letters is split off as its own word, so
// "tiny_frog2go" gives "Tiny Frog 2 Go". Capitals inside a word are lowered. A prompt with nothing
// left after this, such as "___", is named "Sprite".
TEST(StoreAssets, DisplayNameIsTitleCaseOfTheFirst32Characters) {
  const struct {
    const char* prompt;
    const char* name;
  } cases[] = {{"A grumpy postbox with legs", "A Grumpy Postbox With Legs"},
               {"ANGRY ROBOT", "Angry Robot"},
               {"  tiny_frog2go  ", "Tiny Frog 2 Go"},
               {"01234567890123456789012345678901xyz", "01234567890123456789012345678901"},
               {"___", "Sprite"}};
  for (const auto& c : cases) EXPECT_EQ(gen_display_name(QString::fromUtf8(c.prompt)), c.name) << c.prompt;
}

// The threshold is 40 coins: 40 sends and 39 does not. A balance of -1 is unknown and still sends,
// leaving the decision to the service. A blank prompt or a running generation is ignored even with
// 100 coins.
TEST(StoreAssets, GenerationStartsOnlyWithAPromptAndEnoughCoins) {
  const struct {
    const char* prompt;
    bool busy;
    int64_t coins;
    GenStart start;
  } cases[] = {{"kite", false, -1, GenStart::Send},          {"kite", false, 40, GenStart::Send},
               {"kite", false, 39, GenStart::ShortOfCoins},  {"kite", false, 0, GenStart::ShortOfCoins},
               {"   ", false, 100, GenStart::Ignore},        {"kite", true, 100, GenStart::Ignore},
               {"", false, -1, GenStart::Ignore}};
  for (const auto& c : cases) {
    // Filled by position, so the order prompt, busy, coins in GenState matters to this line.
    GenState g{QString::fromUtf8(c.prompt), c.busy, c.coins};
    EXPECT_EQ(gen_start(g), c.start) << c.prompt << " " << c.busy << " " << c.coins;
  }
}

// The service takes 500 characters of the trimmed prompt, counted as characters, not bytes or
// UTF-16 units; a longer one is not sent.
TEST(StoreAssets, APromptPastWhatTheServiceTakesIsNotSent) {
  // QString::size() counts UTF-16 units, so 500 of these measure 1000 there and would be refused
  // by a check built on size(). Likewise 500 "é" take 1000 bytes in UTF-8 and must still pass.
  const QString face = QString::fromUcs4(U"\U0001F600", 1);  // one character, two UTF-16 units
  const struct {
    QString prompt;
    GenStart start;
  } cases[] = {{QString(500, u'a'), GenStart::Send},
               {QString(501, u'a'), GenStart::TooLong},
               {QStringLiteral("   ") + QString(500, u'a') + QStringLiteral("  "), GenStart::Send},
               {face.repeated(500), GenStart::Send},
               {face.repeated(501), GenStart::TooLong},
               {QString(500, u'é'), GenStart::Send}};
  // The failure text prints UTF-16 units, so the row of 501 faces reports 1002.
  for (const auto& c : cases) EXPECT_EQ(gen_start(GenState{c.prompt, false, -1}), c.start) << c.prompt.size();
  EXPECT_EQ(gen_prompt_length(face.repeated(3)), 3);
  EXPECT_EQ(gen_too_long_text(612), "Describe it in at most 500 characters; this description has 612.");
}
