#include "zevador_edit/workspace/flat_panel.h"

#include <QPainter>

namespace workspace {
FlatPanel::FlatPanel(QWidget* parent, const QString& name, QColor fill, QColor border)
    : QFrame(parent), fill_(fill), border_(border) {
  setObjectName(name);
  // Inside the border, as a style sheet's border keeps what is laid out within it.
  setContentsMargins(1, 1, 1, 1);
}

void FlatPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // As a style sheet paints them: the fill under the border too, and each side to the corners (a
  // translucent border is blended twice there).
  const QRect r = rect();
  p.fillRect(r, fill_);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), border_);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border_);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), border_);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), border_);
}
}  // namespace workspace
