#include "zevador_edit/workspace/editor.h"

// Saving arrives with the service's save call; until then SAVE does nothing.
void Editor::_save() {}
