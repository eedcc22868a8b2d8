#pragma once
// The colours the kit's pictures share, so every piece looks made by one hand.
#include "server/kit/svg.h"

namespace kc {
constexpr Rgba INK = {34, 28, 40, 255};  // the sprite maker's ink
constexpr Rgba GLOW = {255, 226, 120, 255};
constexpr Rgba LEAF = hex(0x5aa34a);
constexpr Rgba LEAF_DARK = hex(0x3f8a4f);
constexpr Rgba BARK = hex(0x7e5634);
constexpr Rgba WOOD = hex(0xa8743f);
constexpr Rgba WOOD_DARK = hex(0x7a5230);
constexpr Rgba STONE = hex(0x9a9ca3);
constexpr Rgba IRON = hex(0x4a4e58);
constexpr Rgba SNOW = hex(0xf4f8fb);
constexpr Rgba WATER = hex(0x4a9bdb);
constexpr Rgba FLAME = hex(0xf7913a);
constexpr Rgba CLOTH_RED = hex(0xc8463f);
constexpr Rgba PLASTER = hex(0xeadbbd);
constexpr Rgba ROOF_RED = hex(0xb2543f);
}  // namespace kc
