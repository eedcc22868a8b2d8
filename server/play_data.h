#pragma once
// What the play page's script is given of a game: every value read with a default, bounded, and
// turned into plain numbers, flags and texts, so the script never meets a raw stored value.
#include "common/json_read.h"

#include <string>

namespace play {
/// Levels of more cells are not played (the editor does not draw them either).
constexpr int64_t kMaxCells = int64_t(1) << 22;
/// Levels the page carries, things per level, and dialogue lines per person.
constexpr int kMaxLevels = 200, kMaxEntities = 4096, kMaxLines = 50;
/// Characters (code points) kept of a dialogue line, a name and a level's name.
constexpr int kLineChars = 200, kNameChars = 40, kLevelNameChars = 60;

/// A whole number of v within [lo, hi]; def when v is missing or no number.
int64_t bounded(const Json* v, int64_t lo, int64_t hi, int64_t def);
/// A real of v within [lo, hi]; def when v is missing, no number or not finite.
double bounded_real(const Json* v, double lo, double hi, double def);
/// At most n characters of a value read as text.
std::string cut(const Json* v, int n, const std::string& def = {});
}  // namespace play

/// The page's record of a game: "palette" (projection, sizes, ground and object art by index),
/// "levels" (each level's cells as indices into that art, its things with their rules' values)
/// and "start", the index of the level play begins on.
Json play_data(const Json& def, const Json& palette);
