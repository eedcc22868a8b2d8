#include "zevador_edit/workspace/editor.h"

// The view switch arrives with saving; until then the inactive view pill does nothing.
void Editor::_switch_template(const QString&) {}
