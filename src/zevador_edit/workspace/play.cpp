#include "zevador_edit/workspace/editor.h"

// The play test arrives with saving; until then its button and the preview's start button do nothing.
void Editor::_play() {}
