/*
 * Holds the one table of modes, built on the first call, that gives each mode its tab, status text
 * and hooks.
 */
#include "zevador_edit/workspace/mode_table.h"

#include "zevador_edit/canvas/canvas_mode.h"
#include "zevador_edit/create/create_mode.h"
#include "zevador_edit/title/start_mode.h"

const std::vector<Mode>& workspace_modes() {
  static const std::vector<Mode> modes = {
      {QStringLiteral("start"), QStringLiteral("START SCREEN"), false,
       QStringLiteral("This is your game's front door. Click the start button to try it."), title::start_hooks()},
      {QStringLiteral("create"), QStringLiteral("CREATE"), false, QStringLiteral("Build a face, then ADD TO MY CAST."),
       create_hooks()},
      {QStringLiteral("build"), QStringLiteral("BUILD"), true, {}, build_hooks()},
      {QStringLiteral("buy"), QStringLiteral("BUY"), true, {}, buy_hooks()},
  };
  return modes;
}

// Matches the exact name, case included. The table never changes once built, so a returned pointer
// stays valid and callers may keep it.
const Mode* find_mode(const QString& name) {
  for (const Mode& m : workspace_modes())
    if (m.name == name) return &m;
  return nullptr;
}
