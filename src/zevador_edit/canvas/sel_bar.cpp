#include "zevador_edit/canvas/sel_bar.h"

#include "zevador_edit/canvas/canvas_buttons.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/document/map_cells.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"
#include "zevador_edit/workspace/rebuild.h"
#include "widgets/builders.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {
QFrame* bar_of(const Editor& ed) {
  return ed.map_view ? ed.map_view->findChild<QFrame*>(QStringLiteral("selBar"), Qt::FindDirectChildrenOnly) : nullptr;
}

// Where the selected thing stands, or nothing when it is no longer on the level.
bool sel_standing(Editor& ed, QPointF& at) {
  const Json& map = ed.doc._map();
  const Json& sel = ed.canvas.sel;
  if (jr::str(sel, "kind") == "object") {
    const int64_t i = jr::whole(sel, "index", -1);
    if (i < 0 || i >= map_size(map).cells() || !cell_object(map, int(i))) return false;
  }
  at = _sel_anchor(ed);
  return at != QPointF(-1, -1);
}

void hide(QFrame* bar) {
  if (bar->isVisible()) bar->hide();
}
}  // namespace

void _build_sel_bar(Editor&, QWidget* canvas) {
  auto* bar = new QFrame(canvas);
  bar->setObjectName(QStringLiteral("selBar"));
  bar->setStyleSheet(QStringLiteral("#selBar { background: %1; border: 1px solid %2; border-radius: 9px; }")
                         .arg(css(ec::rgbaf(0.04, 0.028, 0.086, 0.94)), css(with_alpha(ec::GREEN, 0.4))));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  row->setSizeConstraint(QLayout::SetFixedSize);  // the panel is as big as its buttons
  bar->hide();
}

void _refresh_sel_bar(Editor& ed) {
  QFrame* bar = bar_of(ed);
  if (!bar) return;
  auto* row = static_cast<QHBoxLayout*>(bar->layout());
  clear_layout(row);
  const Json& sel = ed.canvas.sel;
  if (sel.empty() || ed.canvas._drag_sel) return hide(bar);
  Editor* e = &ed;
  auto add = [&](const char* name, const QString& glyph, const QString& tip, const QColor& ink, bool (*op)(Editor&)) {
    QPushButton* b = _mini_btn(glyph, tip, ink);
    b->setObjectName(QLatin1String(name));
    QObject::connect(b, &QPushButton::clicked, b, [e, op] { op(*e); });
    row->addWidget(b);
  };
  const bool object = jr::str(sel, "kind") == "object";
  if (object) add("sel_rotate", QStringLiteral("↻"), QStringLiteral("Rotate (R)"), ec::GREEN, _rotate_sel);
  if (object || jr::str(_sel_entity(ed), "kind") != "player")
    add("sel_dup", QStringLiteral("+"), QStringLiteral("Duplicate"), ec::CYAN, _dup_sel);
  add("sel_delete", QStringLiteral("✕"), QStringLiteral("Delete (Del)"), ec::RED, _delete_sel);
  bar->show();
  bar->raise();
  _position_sel_bar(ed);
}

void _position_sel_bar(Editor& ed) {
  QFrame* bar = bar_of(ed);
  if (!bar) return;
  const auto& c = ed.canvas;
  QPointF at;
  if (c.sel.empty() || c._drag_sel || !ed.editing() || !ed.doc._has_map() || bar->layout()->count() == 0 ||
      !sel_standing(ed, at))
    return hide(bar);
  const Json& map = ed.doc._map();
  const Projection proj = projection_of(ed.doc);
  const QPointF p = proj._to_screen(at.x(), at.y()) -
                    proj._map_centre(int(jr::whole(map, "w", 1)), int(jr::whole(map, "h", 1)));
  const QRectF r = proj._standing_rect(p);
  const QSizeF canvas = ed.map_view->size();
  const QPointF s = view_transform(canvas, c.cam, c.zoom).map(QPointF(r.center().x(), r.top()));
  const QSize size = bar->sizeHint();
  const double x = std::clamp(s.x() - size.width() / 2.0, 4.0, std::max(4.0, canvas.width() - size.width() - 4));
  const double y = std::clamp(s.y() - size.height() - 8, 4.0, std::max(4.0, canvas.height() - size.height() - 4));
  const QPoint top_left(int(std::lround(x)), int(std::lround(y)));
  if (bar->pos() != top_left) bar->move(top_left);
  if (!bar->isVisible()) bar->show();
}
