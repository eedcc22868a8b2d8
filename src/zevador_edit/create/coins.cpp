#include "zevador_edit/create/coins.h"

// The balance arrives with sprite generation; until then the pill keeps "● ...".
void _load_me(Editor&) {}
