/*
 * Checks the avatar being edited and its text form, "char:" and four numbers. _avatar_sprite
 * writes that reference, parse_char_sprite reads it back, and character_svg draws the parts.
 * Numbers out of range are pulled to the nearest end, while malformed text gives no parts and an
 * empty drawing.
 */
#include "zevador_edit/create/avatar.h"
#include "zevador_edit/create/character_svg.h"

#include <QList>
#include <gtest/gtest.h>

TEST(Avatar, DefaultsAndTheirReference) {
  const Avatar a;
  EXPECT_EQ(a.avatar_name, "My hero");
  EXPECT_EQ(a.avatar_role, "player");
  EXPECT_EQ(create::_avatar_sprite(a), "char:0:0:0:0");
  Avatar b;
  b.avatar_skin = 2, b.avatar_hair = 4, b.avatar_outfit = 5, b.avatar_style = 4;
  // The numbers stand in the order skin, hair, outfit, style.
  EXPECT_EQ(create::_avatar_sprite(b), "char:2:4:5:4");
  EXPECT_EQ(parse_char_sprite(create::_avatar_sprite(b)), (CharParts{2, 4, 5, 4}));
}

TEST(Avatar, NameKeepsFortyCodePointsOfNonAsciiText) {
  // Alternating a letter outside Latin-1 and one outside the Basic Plane (two UTF-16 units).
  QString typed;
  // The 50 code points take 75 UTF-16 units, 25 pairs and 25 single ones, so a cut that counted
  // units would keep a different length.
  for (int i = 0; i < 50; ++i) typed += i % 2 ? QStringLiteral("ž") : QString::fromUcs4(U"\U0001F9D9");
  ASSERT_EQ(typed.toUcs4().size(), 50);
  const QString kept = avatar_name_from_field(typed);
  EXPECT_EQ(kept.toUcs4().size(), 40);
  EXPECT_TRUE(typed.startsWith(kept));
  EXPECT_FALSE(kept.back().isHighSurrogate());  // never half a character
  EXPECT_EQ(kept.size(), 60);                   // 20 pairs and 20 single units
  EXPECT_EQ(avatar_name_from_field(QStringLiteral("Zoë")), "Zoë");

  Avatar blank;
  blank.avatar_name = QStringLiteral("   ");
  EXPECT_EQ(preview_name(blank), "My hero");
  blank.avatar_role = QStringLiteral("npc");
  // The preview falls back to the same name for both roles, unlike the cast, which calls a person
  // without a name "New character".
  EXPECT_EQ(preview_name(blank), "My hero");
  EXPECT_EQ(preview_role(blank), "PERSON");
  blank.avatar_name = QStringLiteral("  Ada ");
  EXPECT_EQ(preview_name(blank), "  Ada ");  // the preview shows it as typed
}

TEST(Avatar, CharReferencesClampOrAreRefused) {
  struct Row {
    const char* ref;
    std::optional<CharParts> parts;
  };
  // Skin runs from 0 to 4 and the other three from 0 to 5, so 5:6:6:6, one past each end, becomes
  // 4, 5, 5, 5. Twenty digits overflow a 64-bit integer, yet still clamp by their sign.
  const Row rows[] = {
      {"char:0:0:0:0", CharParts{0, 0, 0, 0}},
      {"char:9:-1:2:3", CharParts{4, 0, 2, 3}},
      {"char:5:6:6:6", CharParts{4, 5, 5, 5}},
      {"char:99999999999999999999:0:-99999999999999999999:1", CharParts{4, 0, 0, 1}},
      {"char:1:2:3", std::nullopt},
      {"char:1:2:3:4:5", std::nullopt},
      {"char:a:b:c:d", std::nullopt},
      {"char:1: 2:3:4", std::nullopt},
      {"char:1::3:4", std::nullopt},
      {"char:-:0:0:0", std::nullopt},
      {"img:abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ref);
    EXPECT_EQ(parse_char_sprite(QString::fromUtf8(r.ref)), r.parts);
    const QString svg = char_sprite_svg(QString::fromUtf8(r.ref));
    if (r.parts)
      EXPECT_EQ(svg, character_svg(*r.parts));
    else
      EXPECT_TRUE(svg.isEmpty());
  }
}

TEST(Avatar, ImageIndicesAreClamped) {
  EXPECT_TRUE(create::_character_svg(9, 0, 0, 0).contains("#4b3028"));
  EXPECT_TRUE(create::_character_svg(-1, 0, 0, 0).contains("#f3d0b5"));
  // Here -1 becomes 0, 99 and 7 become 5, and -3 becomes 0.
  EXPECT_EQ(create::_character_svg(-1, 99, 7, -3), create::_character_svg(0, 5, 5, 0));
}
