/*
 * Shows a small floating bar of actions over the selection. The bar is built once; a change of
 * selection refills its buttons and then places it, while a moved view only needs placing. An
 * empty layout means there is nothing to offer, and placing then keeps the bar hidden. The buttons
 * refer to the model, which must outlive them.
 */
#include "zevador_edit/canvas/sel_bar.h"

#include "common/colour.h"
#include "widgets/colours.h"
#include "zevador_edit/canvas/canvas_buttons.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_keys.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/rebuild.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace canvas {
namespace {
void hide(QFrame* bar) {
  if (bar->isVisible()) bar->hide();
}
}  // namespace

QFrame* _build_sel_bar(QWidget* canvas) {
  auto* bar = new QFrame(canvas);
  bar->setObjectName(QStringLiteral("selBar"));
  bar->setStyleSheet(QStringLiteral("#selBar { background: %1; border: 1px solid %2; border-radius: 9px; }")
                         .arg(css(ec::rgba(0.04, 0.028, 0.086, 0.94)), css(colour::with_alpha(ec::GREEN, 0.4))));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  row->setSizeConstraint(QLayout::SetFixedSize);  // the panel is as big as its buttons
  bar->hide();
  return bar;
}

void _refresh_sel_bar(EditorModel& m, QFrame* bar, QSizeF canvas) {
  // The cast holds because _build_sel_bar gave the bar this layout; change both together.
  auto* row = static_cast<QHBoxLayout*>(bar->layout());
  // Cleared before the early return, so a bar hidden during a drag is left empty and needs another
  // refresh before it can show again.
  clear_layout(row);
  const Json& sel = m.canvas.sel;
  if (sel.empty() || m.canvas._drag_sel) return hide(bar);
  auto add = [&](const char* name, const QString& glyph, const QString& tip, const QColor& ink, bool (*op)(EditorModel&),
                 const char* action) {
    // The action name only supplies the key shown in the tooltip; the click runs op.
    QPushButton* b = _mini_btn(glyph, with_key(tip, key_action(action).keys.front()), ink);
    b->setObjectName(QLatin1String(name));
    QObject::connect(b, &QPushButton::clicked, b, [&m, op] { op(m); });
    row->addWidget(b);
    b->show();  // shown now, so the bar's size counts it before the bar is placed
  };
  const SelectionOffer offer = offer_of(m);
  if (offer.rotate) add("sel_rotate", QStringLiteral("↻"), QStringLiteral("Rotate"), ec::GREEN, _rotate_sel, "tool_rotate");
  if (offer.duplicate) add("sel_dup", QStringLiteral("+"), QStringLiteral("Duplicate"), ec::CYAN, _dup_sel, "sel_dup");
  add("sel_delete", QStringLiteral("✕"), QStringLiteral("Delete"), ec::RED, _delete_sel, "tool_delete");
  // Sized before placing, because centring and clamping depend on the new width and height.
  bar->adjustSize();
  _position_sel_bar(m, bar, canvas);
  bar->raise();
}

void _position_sel_bar(const EditorModel& m, QFrame* bar, QSizeF canvas) {
  const auto& c = m.canvas;
  if (c.sel.empty() || c._drag_sel || !m.editing() || !m.doc._has_map() || bar->layout()->count() == 0 ||
      !selection_there(m))
    return hide(bar);
  const QRectF r = _sel_box(m);  // over a group, above the middle of what it holds
  // The top middle of the selection's box, taken from map units to canvas pixels.
  const QPointF s = view_transform(canvas, c.cam, c.zoom).map(QPointF(r.center().x(), r.top()));
  const QSize size = bar->sizeHint();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. With a canvas 100 wide and a bar 120 wide the bound would be -24, so it becomes 4
  // and the bar starts at the left margin.
  const double x = std::clamp(s.x() - size.width() / 2.0, 4.0, std::max(4.0, canvas.width() - size.width() - 4));
  const double y = std::clamp(s.y() - size.height() - 8, 4.0, std::max(4.0, canvas.height() - size.height() - 4));
  const QPoint top_left(int(std::lround(x)), int(std::lround(y)));
  if (bar->pos() != top_left) bar->move(top_left);
  if (!bar->isVisible()) bar->show();
}
}  // namespace canvas
