#include "zevador_edit/shelf/bottom.h"

// The shelf's cards arrive with the shelf; until then it stays empty.
void _build_bottom(Editor&, QVBoxLayout*) {}
