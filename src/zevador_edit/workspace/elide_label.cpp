/*
 * Paints one line of text cut to whatever width the layout leaves, and offers the uncut text as a
 * tool tip.
 */
#include "zevador_edit/workspace/elide_label.h"

#include "widgets/builders.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

// The zero width keeps a long text from widening its layout; only the height comes from QLabel.
QSize ElideLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }
QSize ElideLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

void ElideLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
  p.drawText(rect(), int(alignment() | Qt::TextSingleLine), shown);
}

bool ElideLabel::event(QEvent* e) {
  // A tool tip set on purpose wins; otherwise a status cut short is still readable in full.
  if (e->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QLabel::event(e);
  if (fontMetrics().horizontalAdvance(text()) > width())
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
  else
    QToolTip::hideText();
  // Handled here in both cases, so QLabel does not process the tool tip event as well.
  return true;
}

ElideLabel* elide_lab(const QString& text, int size, const QColor& colour, bool bold) {
  auto* l = new ElideLabel(text);
  ui::style_label(l, ui::_sans(bold ? 700 : 400), size, colour, false);  // plain text: painted so anyway
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, colour);
  // paintEvent takes its pen from the palette's WindowText, so without this the text would not be
  // sure to show in colour.
  l->setPalette(pal);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return l;
}
