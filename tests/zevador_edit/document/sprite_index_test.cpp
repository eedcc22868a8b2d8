// Finding a placeable by its sprite reference through the index the document keeps.
#include "zevador_edit/document/document.h"

#include <gtest/gtest.h>

namespace {
// The sprite is taken as Json so that a row can carry text or a bare number.
Json person(const char* name, Json sprite) { return {{"name", name}, {"sprite", std::move(sprite)}}; }

// A miss is a null pointer; turned into text, hits and misses go through one comparison.
QString name_of(const Json* p) { return p ? jr::text(*p, "name") : QStringLiteral("(none)"); }

TEST(SpriteIndex, FindsTheFirstCarrierAsAScanWould) {
  Document d;
  // Besides the repeated img:a, the list holds a number as sprite, an entry without one, an empty
  // one and a bare 5 that is no object; none of them may upset the lookups.
  d.setup("g", Json{{"placeables",
                     {person("Ann", "img:a"), person("Bo", "img:b"), person("Ann2", "img:a"), person("Num", 7),
                      {{"name", "NoSprite"}}, person("Empty", ""), 5}}});
  // The number 7 is found by its text, while an empty reference finds nothing although Empty
  // carries exactly that.
  const struct {
    const char* ref;
    const char* found;
  } rows[] = {{"img:a", "Ann"}, {"img:b", "Bo"}, {"7", "Num"}, {"", "(none)"}, {"img:zz", "(none)"}};
  for (const auto& r : rows)
    EXPECT_EQ(name_of(d.sprite_index.find(d.placeables, QString::fromUtf8(r.ref))), QString::fromUtf8(r.found)) << r.ref;
}

TEST(SpriteIndex, KeepsUpWithAddedPlaceablesAndANewSetup) {
  Document d;
  d.setup("g", Json{{"placeables", {person("Ann", "img:a")}}});
  d.add_placeable(person("Cy", "img:c"));
  d.add_placeable(person("Ann again", "img:a"));
  EXPECT_EQ(name_of(d.sprite_index.find(d.placeables, QStringLiteral("img:c"))), QStringLiteral("Cy"));
  EXPECT_EQ(name_of(d.sprite_index.find(d.placeables, QStringLiteral("img:a"))), QStringLiteral("Ann"));

  // The second setup replaces the whole list, so whatever was indexed for Ann and Cy has to go
  // with it.
  d.setup("g", Json{{"placeables", {person("Dee", "img:d")}}});
  EXPECT_EQ(name_of(d.sprite_index.find(d.placeables, QStringLiteral("img:d"))), QStringLiteral("Dee"));
  EXPECT_EQ(d.sprite_index.find(d.placeables, QStringLiteral("img:c")), nullptr) << "an entry of the game before";
}

TEST(SpriteIndex, AddsToAGameWithoutPlaceablesAndACopyFindsItsOwn) {
  Document d;
  d.setup("g", Json{{"placeables", "not a list"}});
  d.add_placeable(person("Eve", "img:e"));
  Document copy = d;
  // Renamed before either document is searched: the two names below differ only if each search
  // reads the list of its own document.
  copy.placeables[0]["name"] = "Eve's copy";
  EXPECT_EQ(name_of(copy.sprite_index.find(copy.placeables, QStringLiteral("img:e"))), QStringLiteral("Eve's copy"));
  EXPECT_EQ(name_of(d.sprite_index.find(d.placeables, QStringLiteral("img:e"))), QStringLiteral("Eve"));
}
}  // namespace
