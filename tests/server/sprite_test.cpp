// The sprite maker and its PNG writer.
#include "server/png.h"
#include "server/sprite.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {
// Qt's PNG reader judges the bytes here. Data it cannot parse gives a null image of size 0x0, so a
// broken file fails the size checks.
QImage decode(const std::string& png) {
  return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
}

TEST(Png, RoundTripsThroughAStandardDecoder) {
  // The two painted pixels sit in opposite corners of a 3x2 image, so swapped axes or rows in the
  // wrong order would show. Pixel (1, 0) is left unpainted and must stay transparent.
  Raster r(3, 2);
  r.rect(0, 0, 1, 1, 0, {255, 0, 0, 255});
  r.rect(2, 1, 1, 1, 0, {0, 0, 255, 128});
  QImage img = decode(encode_png(r.width(), r.height(), r.bytes()));
  ASSERT_EQ(img.size(), QSize(3, 2));
  EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0, 255));
  EXPECT_EQ(img.pixelColor(2, 1).alpha(), 128);
  EXPECT_EQ(img.pixelColor(1, 0).alpha(), 0);
}

struct KindRow {
  const char* prompt;
  SpriteKind kind;
};

class Kinds : public ::testing::TestWithParam<KindRow> {};

TEST_P(Kinds, FollowTheWordsOfThePrompt) { EXPECT_EQ(sprite_kind(GetParam().prompt), GetParam().kind); }

// Case does not matter, as "Stone TOWER" shows. "scarf" contains the letters of "car" but still
// gets Creature, the kind an empty prompt gets.
INSTANTIATE_TEST_SUITE_P(Table, Kinds, ::testing::Values(
    KindRow{"A grumpy postbox with legs", SpriteKind::Creature}, KindRow{"Stone TOWER", SpriteKind::Building},
    KindRow{"two old oak trees", SpriteKind::Tree}, KindRow{"mossy rock", SpriteKind::Rock},
    KindRow{"Silver sword", SpriteKind::Item}, KindRow{"yellow cart", SpriteKind::Vehicle},
    KindRow{"scarf", SpriteKind::Creature}, KindRow{"", SpriteKind::Creature}));

TEST(Sprite, IsDeterministicTransparentAndStandsOnTheCell) {
  Raster a = draw_sprite("blue slime", 0), b = draw_sprite("blue slime", 0);
  EXPECT_EQ(a.bytes(), b.bytes());
  EXPECT_NE(a.bytes(), draw_sprite("blue slimes!", 0).bytes()) << "another prompt, another seed";
  EXPECT_EQ(a.at(0, 0).a, 0);
  EXPECT_EQ(a.at(127, 159).a, 0);
  // Column 64 is solid at row 90 and clear again at row 140, so the drawing must end between the
  // two.
  EXPECT_EQ(a.at(64, 90).a, 255);
  EXPECT_EQ(a.at(64, 140).a, 0) << "nothing below the cell's footprint";
}

TEST(Sprite, ColourWordsSetTheMainColour) {
  // Only the order of the channels is compared, which leaves shading free to change.
  Rgba red = draw_sprite("red blob", 0).at(64, 70), blue = draw_sprite("blue blob", 0).at(64, 70);
  EXPECT_GT(red.r, red.b);
  EXPECT_GT(blue.b, blue.r);
}

TEST(Sprite, FramesAreFourDifferentPngs) {
  std::vector<std::string> frames = sprite_frames("brass knight");
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_NE(frames[0], frames[2]);
  for (const std::string& f : frames) EXPECT_EQ(decode(f).size(), QSize(kSpriteW, kSpriteH));
}
}  // namespace
