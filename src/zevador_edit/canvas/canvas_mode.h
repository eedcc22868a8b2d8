#pragma once
class EditorModel;

namespace canvas {
/// Entering BUILD: the shelf of BUILD; a game without levels opens it on LEVELS.
void enter_build(EditorModel& m);
/// Entering BUY: the shelf of BUY, on the chip it had.
void enter_buy(EditorModel& m);
}  // namespace canvas
