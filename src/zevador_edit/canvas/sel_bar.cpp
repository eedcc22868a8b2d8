#include "zevador_edit/canvas/sel_bar.h"

// The selection bar arrives with the canvas's edits; until then the canvas has none.
void _build_sel_bar(Editor&, QWidget*) {}
void _refresh_sel_bar(Editor&) {}
void _position_sel_bar(Editor&) {}
