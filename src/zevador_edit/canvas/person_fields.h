#pragma once
// What a placed person can be, as the play page plays it: the fields each kind offers, their
// bounds and defaults, the choices of behaviour, item kind and effect. The inspector offers
// exactly these; edits keep every other key of the entity.
#include "common/json_read.h"

#include <QString>

#include <string>
#include <vector>

namespace person {
/// A whole number the play page reads within bounds, with its default.
struct Bound {
  const char* key;
  int lo, hi, def;
};
inline constexpr Bound HP{"hp", 1, 99, 10};
inline constexpr Bound DAMAGE{"damage", 0, 99, 1};
inline constexpr Bound SPEED{"speed", 0, 12, 3};
inline constexpr int NAME_CHARS = 40;
inline constexpr int LINE_CHARS = 200;
inline constexpr int MAX_LINES = 50;

/// A choice the play page knows, with the first as its default.
struct Choice {
  const char* key;
  std::vector<const char*> values;
};
const Choice& behaviour();  ///< "still", "patrol", "chase"
const Choice& item_kind();  ///< "coin", "gem", "heart", "potion", "key"
const Choice& effect();     ///< "coin", "heal"

/// The fields the inspector offers for a kind: the play page reads hp, damage and speed of the
/// hero and enemies, behaviour of enemies, item kind and effect of items, lines of people.
struct Offer {
  bool numbers = false;    ///< hp, damage and speed
  bool behaviour = false;
  bool item = false;       ///< item kind and effect
  bool dialogue = false;
};
Offer offer_for(const std::string& kind);

/// A bounded number as the play page reads it: a number or a text holding one, the fraction cut
/// off, clamped; anything else the default.
int read(const Json& e, const Bound& b);
/// A choice as the play page reads it: one of its values, else the default (an item's effect
/// follows its kind: "heal" for a heart or potion).
std::string read(const Json& e, const Choice& c);
/// The person's lines: its dialogue list, empty when it has none.
const Json& lines(const Json& e);

/// The edits of one entity; each says whether it changed anything.
bool set_name(Json& e, const QString& name);  ///< cut to NAME_CHARS characters
bool set_number(Json& e, const Bound& b, int64_t v);
bool set_choice(Json& e, const Choice& c, const std::string& v);  ///< a value not among the choices changes nothing
bool set_line(Json& e, int i, const QString& text);               ///< cut to LINE_CHARS characters
bool add_line(Json& e);                                           ///< an empty line at the end, up to MAX_LINES
bool remove_line(Json& e, int i);
bool move_line(Json& e, int i, int by);  ///< swaps line i with line i + by
}  // namespace person
