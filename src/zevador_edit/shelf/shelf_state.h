#pragma once
// What the bottom shelf shows; it survives changes of mode.
#include "zevador_edit/shelf/shelf_rules.h"

#include <QString>

struct ShelfState {
  QString chip = QStringLiteral("all");
  ShelfMode mode = ShelfMode::Build;  ///< BUILD or BUY, set as either mode opens
};
