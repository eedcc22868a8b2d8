#pragma once
// What the bottom shelf shows for a chip and a mode: the chips, the BUILD/BUY split, the row.
#include "common/json_read.h"

#include <QString>
#include <array>
#include <string>
#include <vector>

/// The object categories that belong to BUILD; every other category belongs to BUY.
inline constexpr std::array<const char*, 5> BUILD_CATS = {"Buildings", "Nature", "Dungeon", "Platforming", "Farm"};

/// The two modes with a bottom shelf.
enum class ShelfMode { Build, Buy };

struct Chip {
  const char* label;
  const char* id;
  bool accent;  ///< drawn in the accent ink while not active
};
/// The seven chips, in their order.
inline constexpr std::array<Chip, 7> CHIPS = {{{"ALL", "all", false},
                                               {"LAUNCHER", "launcher", false},
                                               {"MY ASSETS", "mine", false},
                                               {"PURCHASED", "purch", false},
                                               {"KQ STORE", "store", false},
                                               {"LEVELS", "levels", false},
                                               {"✦ GENERATE", "gen", true}}};

/// The small note at the right of the chips row.
QString shelf_note(ShelfMode mode);
/// A palette object entry's category: its "cat", "Things" when missing.
QString object_cat(const Json& entry);
/// Whether the category is one of BUILD_CATS.
bool is_build_cat(const QString& cat);
/// Ids of the palette's objects that the mode shows, in the palette's order.
std::vector<std::string> mode_object_ids(const Json& palette, ShelfMode mode);

/// Whether the ground column stands left of the row (BUILD, ALL or LAUNCHER, with a map).
bool shows_ground_column(ShelfMode mode, const QString& chip, bool has_map);
/// The ground column's title: "PAINT LEVEL" for a side-on game not drawn isometrically.
QString ground_column_title(const QString& projection, const QString& template_id);

/// The placeable at index of the list, or nullptr.
const Json* placeable_at(const Json& placeables, int index);

/// One entry of the shelf row.
struct ShelfItem {
  enum class Kind { Levels, Store, Object, Placeable, Gen, Note };
  Kind kind;
  std::string object_id;  ///< Object: the palette id
  int placeable = -1;     ///< Placeable: index into placeables
  QString text;           ///< Note: the text shown instead of cards
  int min_width = 0;      ///< Note: its least width
};
/// The shelf row for the chip and mode, in order: the levels shelf, the store, cards, the
/// generation card, or a note when there is nothing to show.
std::vector<ShelfItem> shelf_row(const QString& chip, ShelfMode mode, bool has_map, const Json& palette,
                                 const Json& placeables);
