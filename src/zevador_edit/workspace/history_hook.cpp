#include "zevador_edit/workspace/editor.h"

// The editor keeps no undo history yet; the view switch already asks for it to be forgotten.
void Editor::clear_history() {}
