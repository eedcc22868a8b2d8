/*
 * Checks how an avatar becomes a member of the game's cast. add_character_to appends a record to
 * the cast in studio and a matching entry to the placeables, marks the document changed and
 * returns the record. A new hero takes the role from the one before, so the tests read the stored
 * lists again after each call.
 */
#include "zevador_edit/create/cast.h"
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/document/document.h"

#include <gtest/gtest.h>

namespace {
Document fresh() {
  Document d;
  d.setup("g", Json::object());
  return d;
}
}  // namespace

TEST(Cast, DefaultCharacterJoinsCastAndPlaceables) {
  Document d = fresh();
  // The time is passed in so that updatedAt can be compared with an exact number.
  const Json m = add_character_to(d, Avatar{}, 1700000000123);
  EXPECT_TRUE(d.dirty());
  ASSERT_EQ(d.studio["cast"].size(), 1u);
  EXPECT_EQ(d.studio["cast"][0], m);
  EXPECT_EQ(m["name"], "My hero");
  EXPECT_EQ(m["role"], "player");
  EXPECT_EQ(m["look"], "Made in the Game Launcher");
  EXPECT_EQ(m["sprite"], "char:0:0:0:0");
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(m["stats"], (Json{{"hp", 10}, {"speed", 3}}));
  EXPECT_EQ(m["customStats"], Json::array());
  EXPECT_EQ(m["updatedAt"], 1700000000123);
  EXPECT_FALSE(m.contains("fromStore"));
  EXPECT_FALSE(jr::str(m, "id").empty());
  ASSERT_EQ(d.placeables.size(), 1u);
  const Json& p = d.placeables[0];
  EXPECT_EQ(p["kind"], "player");
  // refId links the placeable to its cast member. The sprite and the drawing are stored in the
  // placeable as well.
  EXPECT_EQ(p["refId"], m["id"]);
  EXPECT_EQ(p["sprite"], "char:0:0:0:0");
  EXPECT_EQ(p["svg"], character_svg({0, 0, 0, 0}).toStdString());
  EXPECT_EQ(joined_text(jr::text(m, "name")), "My hero joined your cast.");
  EXPECT_EQ(cast_row_role(m), "Hero");
}

TEST(Cast, SecondHeroDemotesTheFirstInTheCastOnly) {
  Document d = fresh();
  Avatar first;
  first.avatar_name = QStringLiteral("  Ada  ");
  const Json a = add_character_to(d, first);
  Avatar second;
  second.avatar_name = QStringLiteral("Bo");
  const Json b = add_character_to(d, second);
  EXPECT_NE(a["id"], b["id"]);
  EXPECT_EQ(d.studio["cast"][0]["name"], "Ada");
  // Read from the document, because a is a copy made before the second hero came and still says
  // "player".
  EXPECT_EQ(d.studio["cast"][0]["role"], "npc");
  EXPECT_EQ(d.studio["cast"][1]["role"], "player");
  EXPECT_EQ(cast_row_role(d.studio["cast"][0]), "Person");
  EXPECT_EQ(d.placeables[0]["kind"], "player");  // earlier placeables keep their kind

  Avatar person;
  person.avatar_role = QStringLiteral("npc");
  person.avatar_name = QStringLiteral(" ");
  const Json c = add_character_to(d, person);
  // A name of only spaces is trimmed to nothing, and the default then depends on the role: "New
  // character" for a person, "My hero" for a hero.
  EXPECT_EQ(c["name"], "New character");
  EXPECT_EQ(d.studio["cast"][1]["role"], "player");  // a person leaves the hero alone
  EXPECT_EQ(d.placeables[2]["kind"], "npc");
}

TEST(Cast, NamesAreTrimmedCutAndDefaulted) {
  Avatar a;
  a.avatar_name = QString(45, QChar(u'é')) + QStringLiteral("  ");
  EXPECT_EQ(cast_name(a), QString(40, QChar(u'é')));
  a.avatar_name = QStringLiteral("\t");
  EXPECT_EQ(cast_name(a), "My hero");
  EXPECT_EQ(cast_row_name(Json::object()), "Character");
}

// Both places hold the wrong JSON type, a text and an object. Lists have to take their place
// before anything can be appended.
TEST(Cast, IllTypedCastIsReplacedNotThrownOn) {
  Document d = fresh();
  d.studio["cast"] = "not a list";
  d.placeables = Json::object();
  add_character_to(d, Avatar{});
  EXPECT_EQ(d.studio["cast"].size(), 1u);
  EXPECT_EQ(d.placeables.size(), 1u);
}
