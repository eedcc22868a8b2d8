#include "zevador_edit/workspace/editor.h"

// The "LET'S BEGIN" prompt arrives with saving and the play test.
void Editor::_show_begin() {}
void Editor::_hide_begin() {}
