#pragma once
// The inspector's sell controls for one of the creator's generated sprites.
#include "common/json_read.h"

class EditorModel;
class QWidget;

namespace store {
/// The sell controls for entry (of placeables): price, shelf, 18+ and SELL, which sells that entry.
QWidget* _sell_controls(EditorModel& m, const Json& entry);
}  // namespace store
