#pragma once
// What pressing and pointing at the shelf does to the model: chips, the cards' tools and the
// inspector's choice. The frame rebuilds the shelf from the model afterwards.
#include "zevador_edit/shelf/inspector_state.h"

#include <QString>

class EditorModel;

namespace shelf {
/// A chip was pressed (also the current one): its shelf, the store loaded anew, the inspector at rest.
void press_chip(EditorModel& m, const QString& id);
/// Makes a chip current without loading anything (after a purchase, a generation, a new level).
void set_chip(EditorModel& m, const QString& id);

/// A press chose a card: the inspector shows it and its actions until another press, a chip or Escape.
void choose(EditorModel& m, InspectorChoice choice);
/// The inspector back at rest.
void rest(EditorModel& m);
/// The pointer is over the card of that key: its texts show, unless the chosen card has actions,
/// whose texts and buttons then stay where they are.
void preview(EditorModel& m, const QString& key, const InfoText& text);
/// The pointer left the card of that key: the chosen card's texts show again.
void end_preview(EditorModel& m, const QString& key);

/// A palette object's card pressed: the object tool with it, the card chosen.
void choose_object(EditorModel& m, const QString& id);
/// The card of placeables[index] pressed: the entity tool with it, the card chosen, with the sell
/// controls when it may be sold.
void choose_placeable(EditorModel& m, int index);
/// A ground swatch pressed: the paint tool with its ground, which the rail's paint button takes up.
void choose_ground(EditorModel& m, const QString& id);
}  // namespace shelf
