#pragma once
// What the inspector shows: the card a press chose, with the actions that act on it, and the texts
// of the card under the pointer. A rebuild of the shelf never changes it; only a press, a chip,
// Escape or a change of mode does.
#include "common/json_read.h"
#include "zevador_edit/shelf/inspector_texts.h"

#include <QString>
#include <optional>

/// The controls a chosen card brings into the inspector's actions area.
enum class InfoActions { None, Listing, AgeGate, Sell };

struct InspectorChoice {
  InfoText text = resting_info();
  InfoActions actions = InfoActions::None;
  Json target;  ///< what the actions act on: the listing (Listing) or the placeable entry (Sell)
  QString key;  ///< the card that chose it, as in card_key(); empty at rest
};

struct InspectorState {
  InspectorChoice chosen;           ///< stays until another press, a chip, Escape or a change of mode
  std::optional<InfoText> preview;  ///< the texts of the card under the pointer, while it is there (none
                                    ///< while the chosen card has actions)
  QString preview_key;              ///< which card the preview belongs to

  /// The texts shown: the preview while there is one, else the chosen card's.
  const InfoText& shown() const { return preview ? *preview : chosen.text; }
};
