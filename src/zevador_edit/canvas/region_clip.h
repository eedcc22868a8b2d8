#pragma once
// A region of a level as the clipboard carries it, and pasting it onto a level. The record:
// {"zodaroRegion": 1, "w", "h", "ground": w*h ids, "objects": w*h placed objects or null,
//  "entities": [entities, their x and y from the region's top-left cell]}.
#include "zevador_edit/canvas/cell_rect.h"
#include "zevador_edit/canvas/edits.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace edits {
/// The clipboard format of a region, JSON text.
inline constexpr const char* REGION_MIME = "application/x-zodaro-level-region+json";
/// The most clipboard text a paste reads: a region of every cell a level may have, with room.
inline constexpr qsizetype kMaxClipBytes = qsizetype(64) << 20;
/// The most things a region carries, as many as the play page plays on a level.
inline constexpr int kMaxClipEntities = 4096;

/// The cells of r inside the level with their ground, objects and the entities standing there;
/// empty when r misses the level. Entities past kMaxClipEntities stay behind.
Json copy_region(const Json& map, const CellRect& r, const std::string& pad_tile);
/// How many entities a copy of r would carry without its bound.
int entities_in_region(const Json& map, const CellRect& r);

/// What a paste did.
struct Pasted {
  int cells = 0;          ///< cells of the region placed on the level
  int cells_out = 0;      ///< cells beyond the level's edge, left out
  int things_out = 0;     ///< objects and entities on those cells, left out
  int heroes_turned = 0;  ///< heroes that came as people, as the level had its hero
  std::vector<Json> things;  ///< what was placed, as one-thing selections
};
/// Places a checked region with its top-left cell at (x, y): what lies inside the level replaces
/// the ground and objects there and adds the entities with new ids; a hero becomes a person ("npc")
/// when the level has one. The selection is emptied.
Pasted paste_region(EditTarget t, const Json& clip, int x, int y);

/// Why a clipboard text was refused.
enum class ClipRefusal { None, TooLarge, Damaged };
struct ClipRead {
  std::shared_ptr<const Json> clip;  ///< the checked region, when there is one
  ClipRefusal refusal = ClipRefusal::None;
};
/// Reads clipboard text of the region format: refused past kMaxClipBytes, and as damaged when it
/// is not a whole region record (sizes, lists, entries and positions all checked).
ClipRead read_clip(const QByteArray& text);
/// A region as clipboard text.
QByteArray clip_text(const Json& clip);
}  // namespace edits
