/*
 * Holds the one table of workspace modes, whose order sets both the tab index and the model's
 * starting mode, the first row.
 */
#include "zevador_edit/model/mode_info.h"

#include "zevador_edit/canvas/canvas_mode.h"

const std::vector<ModeInfo>& workspace_modes() {
  static const std::vector<ModeInfo> modes = {
      {QStringLiteral("start"), QStringLiteral("START SCREEN"), false,
       QStringLiteral("This is your game's front door. Click the start button to try it.")},
      {QStringLiteral("create"), QStringLiteral("CREATE"), false, QStringLiteral("Build a face, then ADD TO MY CAST.")},
      {QStringLiteral("build"), QStringLiteral("BUILD"), true, {}, canvas::enter_build},
      {QStringLiteral("buy"), QStringLiteral("BUY"), true, {}, canvas::enter_buy},
  };
  return modes;
}

// The pointer stays valid for the whole run, because the table is static and const.
const ModeInfo* find_mode(const QString& name) {
  for (const ModeInfo& m : workspace_modes())
    if (m.name == name) return &m;
  return nullptr;
}

// Needs a reference into the table itself; a copied ModeInfo would make the subtraction
// meaningless.
int mode_index(const ModeInfo& mode) { return int(&mode - workspace_modes().data()); }
