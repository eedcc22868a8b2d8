#pragma once
// The four workspace modes in tab order.
#include "zevador_edit/workspace/mode_hooks.h"

#include <QString>

#include <vector>

struct Mode {
  QString name;    ///< "start", "create", "build" or "buy"
  QString tab;     ///< the tab's text
  bool editing;    ///< tool rail and bottom shelf instead of the side panel
  QString status;  ///< the status line's own text; empty: the tool's message
  ModeHooks hooks;
};

/// Every mode, in the order of the tabs.
const std::vector<Mode>& workspace_modes();
/// The mode of that name, nullptr for none.
const Mode* find_mode(const QString& name);
