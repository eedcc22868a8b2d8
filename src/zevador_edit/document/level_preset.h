#pragma once
// Ready-made levels: a preset's map added to the game as a level of its own.
#include "zevador_edit/document/document.h"

/// Whether the preset's map can become a level: an object with a size that can be drawn.
bool usable_level_preset(const Json& preset);
/// Adds a deep copy of the preset's map as the new current level, with a new id and every cell
/// present so all of it can be edited; the preset itself is unchanged. False, with nothing
/// changed, for a preset that is not an object or whose map is missing, empty or not drawable.
namespace document {
bool _use_level_preset(Document& doc, const Json& preset);
}  // namespace document
/// The status line after a preset was added: its name ("Level" without one) and the promise.
QString preset_added_text(const Json& preset);
