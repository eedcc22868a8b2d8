#pragma once
// What follows a sprite that has just joined the game, generated or bought.
#include <QCoro/QCoroTask>
#include <QString>

class Editor;

/// Marks the game changed, shows the sprite's chip and saves; then the outcome's text, the new
/// balance and the shelf.
QCoro::Task<> _keep_new_sprite(Editor& ed, QString chip, QString done_text);
