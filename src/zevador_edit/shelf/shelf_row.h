#pragma once
// The parts of the bottom shelf's body: the row of cards and the ground column.
#include "zevador_edit/shelf/card_faces.h"
#include "zevador_edit/shelf/inspector_texts.h"

#include <QString>

class EditorModel;
class QHBoxLayout;
class QScrollArea;
class QWidget;
class ShelfCard;
class ShelfPressable;

namespace shelf {
/// Fills the row with the current chip's cards for the current mode; the object and placeable
/// cards are made as they come near area's view.
void _fill_shelf(EditorModel& m, QHBoxLayout* row, QScrollArea* area);
/// Fills the row with the game's levels, the ready-made levels and the blank level.
void _fill_levels_shelf(EditorModel& m, QHBoxLayout* row);
/// A palette object's card: a press arms the object tool and chooses the card.
ShelfCard* _object_card(EditorModel& m, const QString& id);
/// The card of placeables[index]: a press arms the entity tool with it and chooses the card.
ShelfCard* _placeable_card(EditorModel& m, int index);
/// A card showing face, its picture taken from the texture cache.
ShelfCard* _face_card(EditorModel& m, const CardFace& face);
/// The ground column: its title and one swatch per palette ground.
QWidget* _ground_column(EditorModel& m);
/// Makes w show text in the inspector while the pointer is over it (key names it).
void previews(EditorModel& m, ShelfPressable* w, const QString& key, const InfoText& text);
}  // namespace shelf
