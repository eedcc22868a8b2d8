#pragma once
// The house-style sprite maker: the same prompt always gives the same picture.
#include "server/raster.h"

#include <string>
#include <vector>

constexpr int kSpriteW = 128, kSpriteH = 160, kSpriteFrames = 4;

enum class SpriteKind { Creature, Building, Tree, Rock, Item, Vehicle };

/// The kind of thing a prompt asks for, from the words in it.
SpriteKind sprite_kind(const std::string& prompt);
/// Frame n (0..3, a gentle idle bob) of the sprite for prompt, on a transparent canvas.
Raster draw_sprite(const std::string& prompt, int frame);
/// The PNG bytes of all frames of prompt's sprite.
std::vector<std::string> sprite_frames(const std::string& prompt);
