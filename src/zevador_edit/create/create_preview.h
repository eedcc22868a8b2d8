#pragma once
class Editor;
class QPainter;

/// Draws the CREATE canvas: the banded background and the card with the character drawn large.
void _draw_character_preview(Editor& ed, QPainter& p);
