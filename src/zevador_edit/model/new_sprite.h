#pragma once
// What follows a sprite that has just joined the game, generated or bought.
#include <QCoro/QCoroTask>
#include <QString>

class EditorModel;

namespace service {
/// Marks the game changed, shows the sprite's chip and saves; then the outcome's text, the new
/// balance and the shelf.
QCoro::Task<> keep_new_sprite(EditorModel& m, QString chip, QString done_text);
}  // namespace service
