#include "zevador_edit/canvas/canvas_input.h"

// The edits arrive with the canvas's input; until then the level only shows.
void _canvas_input(Editor&, QEvent*) {}
