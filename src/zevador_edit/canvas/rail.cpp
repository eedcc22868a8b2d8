#include "zevador_edit/canvas/rail.h"

// The tools arrive with the canvas's edits; until then the rail stays empty.
void _build_rail(Editor&, QVBoxLayout*) {}
