#include "zevador_edit/canvas/rail.h"

#include "zevador_edit/canvas/canvas_buttons.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/rebuild.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

void _build_rail(Editor& ed, QVBoxLayout* rail) {
  if (!rail) return;
  clear_layout(rail);
  rail->setContentsMargins(7, 8, 7, 8);
  rail->setSpacing(5);
  Editor* e = &ed;
  const std::string mode = jr::str(ed.canvas.tool, "mode", "move");
  auto add = [&](const char* name, const QString& glyph, const QString& tip, bool active, bool danger,
                 std::function<void()> press) {
    QPushButton* b = _tool_btn(glyph, tip, active, danger);
    b->setObjectName(QLatin1String(name));
    QObject::connect(b, &QPushButton::clicked, b, std::move(press));
    rail->addWidget(b, 0, Qt::AlignHCenter);
  };
  add("tool_move", QStringLiteral("✥"), QStringLiteral("Move and select"),
      mode == "move" || mode == "object" || mode == "entity", false, [e] { _set_tool(*e, {{"mode", "move"}}); });
  add("tool_paint", QStringLiteral("▨"), QStringLiteral("Paint the ground"), mode == "ground", false, [e] {
    const std::string tile = e->canvas.last_tile.empty() ? e->doc.default_tile.toStdString() : e->canvas.last_tile;
    _set_tool(*e, {{"mode", "ground"}, {"tile", tile}});
  });
  add("tool_erase", QStringLiteral("✖"), QStringLiteral("Bulldoze: click things to remove them"), mode == "erase", true,
      [e] { _set_tool(*e, {{"mode", "erase"}}); });
  rail->addWidget(kit::_line());
  add("tool_rotate", QStringLiteral("↻"), QStringLiteral("Rotate selected (R)"), false, false,
      [e] { _rotate_sel(*e); });
  add("tool_delete", QStringLiteral("✕"), QStringLiteral("Delete selected (Del)"), false, true,
      [e] { _delete_sel(*e); });
  rail->addStretch(1);
  add("tool_snap", QStringLiteral("⌗"), QStringLiteral("Snap people to tiles"), ed.canvas.snap_on, false, [e] {
    e->canvas.snap_on = !e->canvas.snap_on;
    e->_refresh_build_ui();
  });
  add("tool_grid", QStringLiteral("#"), QStringLiteral("Show the grid"), ed.canvas.grid_on, false, [e] {
    e->canvas.grid_on = !e->canvas.grid_on;
    e->_refresh_build_ui();
    e->_redraw_canvas();
  });
}
