#pragma once
// The four workspace modes in tab order: what each is, without its widgets (the frame's table of
// side panels, drawing and input is workspace/modes.cpp).
#include <QString>

#include <vector>

class EditorModel;

struct ModeInfo {
  QString name;    ///< "start", "create", "build" or "buy"
  QString tab;     ///< the tab's text
  bool editing;    ///< tool rail and bottom shelf instead of the side panel
  QString status;  ///< the status line's own text; empty: the tool's message
  void (*enter)(EditorModel&) = nullptr;  ///< what entering the mode does to the model
};

/// Every mode, in the order of the tabs.
const std::vector<ModeInfo>& workspace_modes();
/// The mode of that name, nullptr for none.
const ModeInfo* find_mode(const QString& name);
/// The mode's place in the tab order.
int mode_index(const ModeInfo& mode);
