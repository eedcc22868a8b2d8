#pragma once
// The character image: a small SVG document drawn from the four choices.
#include "zevador_edit/create/avatar.h"

#include <QString>

/// Width and height of the character image.
inline constexpr int CHARACTER_W = 128, CHARACTER_H = 160;

namespace create {
/// The character image text (128 x 160) of skin, hair colour, outfit and hair style indices;
/// each index is clamped to its list first, so any numbers give an image.
QString _character_svg(int skin, int hair, int outfit, int style);
}  // namespace create
/// The same for the indices of a parts array.
QString character_svg(const CharParts& parts);
/// The image of a "char:" sprite reference; "" for any other text.
QString char_sprite_svg(const QString& ref);
