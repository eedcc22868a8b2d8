#pragma once
// The inspector's sell controls for one of the creator's generated sprites.
#include "common/json_read.h"

class Editor;

/// Adds the sell controls to the inspector's actions when entry (of placeables) may be sold.
void _show_sell_controls(Editor& ed, const Json& entry);
