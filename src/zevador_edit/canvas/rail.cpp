#include "zevador_edit/canvas/rail.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/rebuild.h"
#include "widgets/builders.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {
QColor alpha(QColor c, double a) {
  c.setAlphaF(float(a));
  return c;
}
}  // namespace

QPushButton* _tool_btn(const QString& glyph, const QString& tooltip, bool active, bool danger) {
  auto* b = new QPushButton(glyph);
  QFont f = _sans(600);
  f.setPixelSize(15);
  b->setFont(f);
  b->setFixedSize(38, 38);
  b->setToolTip(tooltip);
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::NoFocus);
  const QColor ink = active ? ec::GREEN : ec::SOFT;
  const QColor fill = active ? alpha(ec::GREEN, 0.1) : QColor(Qt::transparent);
  const QColor border = active ? alpha(ec::GREEN, 0.5) : alpha(ec::LINE, 0.14);
  const QColor hover_ink = danger ? ec::RED : ec::GREEN;
  const QColor hover_border = danger ? alpha(ec::RED, 0.6) : alpha(ec::GREEN, 0.5);
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                                  " font-size: 15px; padding: 0; outline: none; }"
                                  "QPushButton:hover { color: %4; border-color: %5; }")
                       .arg(css(fill), css(ink), css(border), css(hover_ink), css(hover_border)));
  return b;
}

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
