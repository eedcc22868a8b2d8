/*
 * Checks the words and card faces that the shelf derives from palette entries, placeables and
 * levels. The records are plain JSON and often lack fields on purpose, so much of this pins down
 * the fallbacks: an id for a missing name, a default category, a generic kind. The card tests also
 * cover the active mark, which depends on comparing an item's key with the key the armed tool
 * holds.
 */
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/inspector_texts.h"

#include <gtest/gtest.h>

namespace {
// The gaps are deliberate: grass has no walk flag, water has no name, and rock has nothing at all,
// so each one reaches a different fallback.
const Json kPalette = Json::parse(R"({
  "ground":{"grass":{"name":"Grass"},"water":{"walk":false},"mud":{"walk":true}},
  "objects":{"house":{"name":"House","cat":"Buildings","block":true},"rock":{}}})");
}  // namespace

TEST(Inspector, RestingTexts) {
  const InfoText r = resting_info();
  EXPECT_EQ(r.kicker, "INSPECTOR");
  EXPECT_EQ(r.name, "Nothing selected");
  EXPECT_EQ(r.desc, "Hover or pick an item to see its details here.");
}

TEST(Inspector, PlaceableTextsByKind) {
  // desc_start is only the opening of the description, so a row may stop before the text does.
  struct Row { const char* placeable; const char* sub; const char* desc_start; };
  const Row rows[] = {
      {R"({"kind":"player"})", "Your hero", "Your hero. Click a tile to place them. There is only ever one hero on a level."},
      {R"({"kind":"enemy"})", "Enemy", "One of your enemies. Click a tile to set it loose."},
      {R"({"kind":"item"})", "Item", "One of your items. Click a tile to drop it there."},
      {R"({"kind":"npc"})", "Character", "One of your characters. Click a tile to place them. People placed"},
      {R"({})", "Character", "One of your characters."},
      {R"({"kind":7})", "Character", "One of your characters."},
  };
  // A missing kind and one that is not a string, such as 7, both read as a character instead of
  // failing.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.placeable);
    const Json p = Json::parse(r.placeable);
    EXPECT_EQ(shelf::_placeable_sub(p), r.sub);
    EXPECT_TRUE(shelf::_placeable_desc(p).startsWith(QString::fromUtf8(r.desc_start))) << shelf::_placeable_desc(p).toStdString();
  }
  // The opening words are covered by the rows above; this checks how the default character text
  // ends.
  EXPECT_TRUE(shelf::_placeable_desc(Json::object()).endsWith("until you write their lines on the website."));
}

TEST(Inspector, ObjectAndGroundDescriptions) {
  EXPECT_EQ(shelf::_object_desc(kPalette, "house"),
            "Buildings · free launcher piece. Click a tile to place it, R rotates. Solid, so players walk around it.");
  // With no cat the category reads "Things", and with no block flag the object counts as one that
  // players can pass.
  EXPECT_EQ(shelf::_object_desc(kPalette, "rock"),
            "Things · free launcher piece. Click a tile to place it, R rotates. Players can walk straight past it.");
  // Only an explicit false blocks the ground. Grass has no walk flag and "unknown" is not in the
  // palette, yet both are described as walkable.
  EXPECT_EQ(shelf::_ground_desc(kPalette, "water"), "Click or drag across tiles to paint. Players cannot cross it.");
  EXPECT_EQ(shelf::_ground_desc(kPalette, "grass"), "Click or drag across tiles to paint. Players can walk on it.");
  EXPECT_EQ(shelf::_ground_desc(kPalette, "unknown"), "Click or drag across tiles to paint. Players can walk on it.");
  EXPECT_EQ(ground_info(kPalette, "grass").name, "Grass");
  // Water has no name, so its id stands in for it.
  EXPECT_EQ(ground_info(kPalette, "water").name, "water");
  EXPECT_EQ(object_info(kPalette, "rock").kicker, "Launcher asset");
  EXPECT_EQ(object_info(kPalette, "house").name, "House");
}

TEST(Cards, LevelsPresetsAndBlank) {
  const Json unnamed = Json::object();
  // The index counts from zero while the label counts from one, so index 1 without a name gives
  // "Level 2".
  const CardFace here = level_card(unnamed, 1, true, "grass");
  EXPECT_EQ(here.name, "Level 2");
  EXPECT_EQ(here.badge, "HERE");
  EXPECT_EQ(here.ink, Ink::Green);
  EXPECT_TRUE(here.active);
  EXPECT_EQ(here.picture, Picture::Ground);
  EXPECT_EQ(here.picture_id, "grass");
  const CardFace other = level_card({{"name", "Cave"}}, 0, false, "grass");
  EXPECT_EQ(other.name, "Cave");
  EXPECT_EQ(other.badge, "OPEN");
  EXPECT_EQ(other.ink, Ink::Cyan);
  // No index is passed here, so an unnamed level gets the bare word without a number.
  EXPECT_EQ(level_info(unnamed).name, "Level");
  EXPECT_EQ(preset_card(unnamed, "g").name, "Ready-made level");
  EXPECT_EQ(preset_info(unnamed).desc, "A complete level, free, and yours to change.");
  EXPECT_EQ(preset_info({{"blurb", "Old town."}}).desc, "Old town.");
  EXPECT_EQ(blank_level_card().picture, Picture::None);
  // Counts like the level cards: 2 in, "Level 3" out.
  EXPECT_EQ(blank_level_name(2), "Level 3");
  EXPECT_EQ(blank_level_info().desc, "An empty canvas at full size. Paint it your way.");
}

TEST(Cards, ObjectAndPlaceableActiveWhileTheToolHoldsThem) {
  // What an armed tool holds, as the object and entity tools name it.
  const QString house = shelf::object_key("house");
  EXPECT_TRUE(object_card(kPalette, "house", house).active);
  EXPECT_FALSE(object_card(kPalette, "rock", house).active);
  EXPECT_EQ(object_card(kPalette, "rock", house).name, "rock");
  EXPECT_EQ(object_card(kPalette, "house", house).sub, "Launcher");
  // Keys carry the sort of item as well as its id, so a ground and an object that share an id do
  // not light each other's cards.
  EXPECT_FALSE(object_card(kPalette, "house", shelf::ground_key("house")).active) << "a ground of the same id";

  const Json ada = {{"refId", "a1"}, {"name", "Ada"}, {"kind", "player"}, {"sprite", "char:0:0:0:0"}};
  const Json bo = {{"refId", "b2"}, {"name", "Bo"}};
  const QString holds_ada = shelf::placeable_key(ada);
  EXPECT_TRUE(placeable_card(ada, holds_ada).active);
  EXPECT_FALSE(placeable_card(bo, holds_ada).active);
  EXPECT_FALSE(placeable_card(ada, house).active);
  // A renamed placeable, here also without its kind and sprite, stays active because its refId
  // still matches.
  EXPECT_TRUE(placeable_card(Json{{"refId", "a1"}, {"name", "Ada, renamed"}}, holds_ada).active) << "the refId counts";
  EXPECT_EQ(placeable_card(ada, holds_ada).sub, "Your hero");
  EXPECT_EQ(placeable_card(ada, holds_ada).badge, "YOURS");
  EXPECT_EQ(placeable_card(ada, holds_ada).ink, Ink::Cyan);
}

// Two placeables that both lack a refId must still have different keys, otherwise picking one
// would light the card of the other.
TEST(Cards, PlaceableWithoutSpriteOrRefIdShowsNoPictureAndLightsAlone) {
  const Json bare = Json::object();
  const Json other_bare = {{"name", "Other"}};
  const CardFace face = placeable_card(bare, shelf::placeable_key(other_bare));
  EXPECT_EQ(face.picture, Picture::None);
  EXPECT_EQ(face.name, "Character");
  EXPECT_EQ(face.sub, "Character");
  EXPECT_FALSE(face.active);
  // The counterpart to the check above: a key made without a refId still matches its own
  // placeable.
  EXPECT_TRUE(placeable_card(other_bare, shelf::placeable_key(other_bare)).active);
  EXPECT_EQ(placeable_info(bare).name, "Character");
  EXPECT_EQ(placeable_info(bare).kicker, "My assets");
}
