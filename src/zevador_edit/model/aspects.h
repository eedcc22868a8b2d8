#pragma once
// What an operation on the editor's model changed. The frame rebuilds only the regions that show
// one of the aspects, once per turn of the event loop however many changes arrived.
#include <QFlags>

enum class Aspect : unsigned {
  Mode = 1u << 0,       ///< the workspace mode: the tab row and every region of the new mode
  Tool = 1u << 1,       ///< the canvas tool or a toggle: the rail, the shelf's active marks, the canvas
  Selection = 1u << 2,  ///< the canvas selection: the selection bar, the canvas
  Level = 1u << 3,      ///< what the current level holds: the canvas
  Shelf = 1u << 4,      ///< the chip, the levels, the placeables, the store, the generation card
  Inspector = 1u << 5,  ///< the card the inspector was chosen for, its actions
  Preview = 1u << 6,    ///< the texts of the card under the pointer, shown in the inspector
  Coins = 1u << 7,      ///< the coin pill
  Status = 1u << 8,     ///< the status line
  Side = 1u << 9,       ///< the side panel's choices (creator, title settings)
  View = 1u << 10,      ///< camera, zoom, hover, grid and the previews: the canvas only
  Template = 1u << 11,  ///< the game's view: the tab row's pills
  Prompt = 1u << 12,    ///< the "LET'S BEGIN" prompt
  Chip = 1u << 13,      ///< only which chip is current: the chips' marks, the shelf's row
};
Q_DECLARE_FLAGS(Aspects, Aspect)
Q_DECLARE_OPERATORS_FOR_FLAGS(Aspects)

/// Everything the frame shows but the coin pill: a new document or a new mode.
inline constexpr Aspects kWholeFrame = Aspects::fromInt(0x3fff & ~unsigned(Aspect::Coins));
