#pragma once
// What the bottom shelf shows; it survives changes of mode.
#include <QString>

struct ShelfState {
  QString chip = QStringLiteral("all");
};
