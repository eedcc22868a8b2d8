/*
 * Checks which image TextureCache gives for a sprite reference. A placeable with that very sprite
 * supplies its own art first; otherwise a char: reference with four indices is drawn by the
 * character generator. The incomplete, unknown and empty references tried here give a fully
 * transparent image. Each test fills its Document before building the cache on it.
 */
#include "zevador_edit/create/character_svg.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/shelf/texture_decode.h"

#include <gtest/gtest.h>

namespace {
// Looks at alpha alone, and an image without pixels counts as blank too, so a size check beside it
// still matters.
bool blank(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y))) return false;
  return true;
}
}  // namespace

TEST(CharSpriteTex, CharacterReferencesDrawWithoutTheirPlaceable) {
  Document doc;
  doc.setup("g", Json::object());
  TextureCache cache(doc);
  const QImage& img = cache._sprite_tex("char:2:4:5:4");
  EXPECT_EQ(img.size(), QSize(CHARACTER_W, CHARACTER_H));
  EXPECT_EQ(img, decode_svg(create::_character_svg(2, 4, 5, 4).toUtf8()));
  EXPECT_FALSE(blank(img));
  // Out of range indices clamp like the creator's own image does.
  EXPECT_EQ(cache._sprite_tex("char:9:9:9:9"), decode_svg(create::_character_svg(4, 5, 5, 5).toUtf8()));
  // Two indices instead of four do not make a character.
  EXPECT_TRUE(blank(cache._sprite_tex("char:1:2")));
  EXPECT_TRUE(blank(cache._sprite_tex("img:nobody")));
}

TEST(CharSpriteTex, APlaceablesOwnImageComesFirst) {
  const char* own = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='12'><rect width='10' height='12'/></svg>";
  Document doc;
  doc.setup("g", {{"placeables", {{{"sprite", "char:0:0:0:0"}, {"svg", own}}}}});
  TextureCache cache(doc);
  EXPECT_EQ(cache._sprite_tex("char:0:0:0:0").size(), QSize(10, 12));
}

TEST(CharSpriteTex, AnEmptyReferenceIsNotThePictureOfAPlaceableWithoutSprite) {
  const char* own = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='12'><rect width='10' height='12'/></svg>";
  Document doc;
  doc.setup("g", {{"placeables", {{{"name", "No sprite"}, {"svg", own}}}}});
  TextureCache cache(doc);
  // An empty reference must not match the placeable's missing sprite, or the 10 x 12 art would
  // come back.
  const QImage& img = cache._sprite_tex("");
  EXPECT_EQ(img.size(), QSize(128, 160));
  EXPECT_TRUE(blank(img));
}
