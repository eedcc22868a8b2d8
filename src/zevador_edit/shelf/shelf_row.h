#pragma once
// The parts of the bottom shelf's body: the row of cards and the ground column.
#include "zevador_edit/shelf/card_faces.h"

#include <QString>

class Editor;
class QHBoxLayout;
class QWidget;
class ShelfCard;

/// Fills the row with the current chip's cards for the current mode.
void _fill_shelf(Editor& ed, QHBoxLayout* row);
/// Fills the row with the game's levels, the ready-made levels and the blank level.
void _fill_levels_shelf(Editor& ed, QHBoxLayout* row);
/// A palette object's card: a press arms the object tool.
ShelfCard* _object_card(Editor& ed, const QString& id);
/// The card of placeables[index]: a press arms the entity tool with it.
ShelfCard* _placeable_card(Editor& ed, int index);
/// A card showing face, its picture taken from the texture cache.
ShelfCard* _face_card(Editor& ed, const CardFace& face);
/// The ground column: its title and one swatch per palette ground.
QWidget* _ground_column(Editor& ed);
