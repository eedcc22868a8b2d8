#include "zevador_edit/workspace/wrap_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

namespace {

// QLabel expands tabs when its text starts at the left (at the right for right-to-left text).
bool expands_tabs(Qt::Alignment visual, Qt::LayoutDirection dir) {
  return (visual & Qt::AlignLeft && dir == Qt::LeftToRight) || (visual & Qt::AlignRight && dir == Qt::RightToLeft);
}

// The text as Qt's own plain-text drawing sees it: returns (and tabs not expanded) are blanks, a
// line feed breaks the line, and only the first of several length variants is shown.
QString laid_out_text(const QString& text, bool tabs) {
  QString s = text;
  const qsizetype variants = s.indexOf(QChar(0x9c));
  if (variants >= 0) s.truncate(variants);
  for (QChar& c : s) {
    if (c == u'\r' || (c == u'\t' && !tabs)) c = u' ';
    else if (c == u'\n') c = QChar::LineSeparator;
  }
  return s;
}

QTextOption wrap_option(const QFont& font, Qt::Alignment visual, Qt::LayoutDirection dir) {
  QTextOption o(visual);
  o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // words first; a word too long breaks
  o.setTextDirection(dir);
  if (expands_tabs(visual, dir)) o.setTabStopDistance(qRound(QFontMetricsF(font).horizontalAdvance(u'x') * 8));
  return o;
}

// Places lines as QPainter's text drawing does (leading between lines, each line on a whole pixel),
// so the measured height is the painted one.
QSize text_size(const QString& text, const QFont& font, int width, const QTextOption& option) {
  const QFontMetricsF fm(font);
  if (text.isEmpty()) return QRectF(0, 0, 0, fm.height()).toAlignedRect().size();
  QTextLayout layout(text, font);
  QTextOption o = option;
  o.setAlignment(Qt::AlignLeft);  // the size does not depend on where each line sits
  layout.setTextOption(o);
  const qreal leading = fm.leading();
  qreal height = -leading, widest = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(qMax<qreal>(0, width));
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.height();
    widest = qMax(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return QRectF(0, 0, widest, height).toAlignedRect().size();
}

Qt::LayoutDirection direction_of(const QString& text) { return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight; }

}  // namespace

int WrapLabel::indent_px() const {
  if (indent() >= 0) return indent();
  return frameWidth() ? fontMetrics().horizontalAdvance(u'x') / 2 - margin() : 0;
}

QRect WrapLabel::text_rect() const {
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const int m = indent_px();
  if (m <= 0) return r;
  const Qt::Alignment a = QStyle::visualAlignment(direction_of(text()), alignment());
  if (a & Qt::AlignLeft) r.setLeft(r.left() + m);
  if (a & Qt::AlignRight) r.setRight(r.right() - m);
  if (a & Qt::AlignTop) r.setTop(r.top() + m);
  if (a & Qt::AlignBottom) r.setBottom(r.bottom() - m);
  return r;
}

QSize WrapLabel::size_for_width(int w) const {
  const QMargins cm = contentsMargins();
  int hextra = 2 * margin(), vextra = hextra;
  const int m = indent_px();
  const Qt::Alignment a = QStyle::visualAlignment(direction_of(text()), alignment());
  if (m > 0) {
    if (a & (Qt::AlignLeft | Qt::AlignRight)) hextra += m;
    if (a & (Qt::AlignTop | Qt::AlignBottom)) vextra += m;
  }
  const Qt::LayoutDirection dir = direction_of(text());
  const QFont f = font();
  const QTextOption o = wrap_option(f, a, dir);
  const QString shown = laid_out_text(text(), expands_tabs(a, dir));
  QSize br;
  if (w >= 0) {
    br = text_size(shown, f, qMax(w - hextra - cm.left() - cm.right(), 0), o);
  } else {
    // QLabel's choice of a pleasant width: 80 average characters, narrowed while that stays short.
    const QFontMetrics fm(f);
    const int tw = qMin(fm.averageCharWidth() * 80, maximumWidth()) - hextra - cm.left() - cm.right();
    const int line = fm.lineSpacing();
    br = text_size(shown, f, tw, o);
    if (br.height() < 4 * line && br.width() > tw / 2) br = text_size(shown, f, tw / 2, o);
    if (br.height() < 2 * line && br.width() > tw / 4) br = text_size(shown, f, tw / 4, o);
  }
  const QSize contents(br.width() + hextra + cm.left() + cm.right(), br.height() + vextra + cm.top() + cm.bottom());
  return contents.expandedTo(minimumSize());
}

// Without wrapping, or without text (QLabel sizes an empty label on its own terms), QLabel knows best.
bool WrapLabel::own_layout() const { return wordWrap() && !text().isEmpty(); }

QSize WrapLabel::sizeHint() const {
  if (!own_layout()) return QLabel::sizeHint();
  ensurePolished();
  return size_for_width(-1);
}

QSize WrapLabel::minimumSizeHint() const {
  if (!own_layout()) return QLabel::minimumSizeHint();
  ensurePolished();
  // Any word may break, so the narrowest width is one character's, whatever the longest word.
  QSize msh(size_for_width(0).width(), size_for_width(QWIDGETSIZE_MAX).height());
  msh.setHeight(qMin(msh.height(), size_for_width(-1).height()));
  return msh;
}

int WrapLabel::heightForWidth(int w) const {
  if (!own_layout()) return QLabel::heightForWidth(w);
  return size_for_width(w).height();
}

void WrapLabel::paintEvent(QPaintEvent* e) {
  if (!own_layout()) return QLabel::paintEvent(e);
  QPainter p(this);
  drawFrame(&p);
  const Qt::LayoutDirection dir = direction_of(text());
  const Qt::Alignment a = QStyle::visualAlignment(dir, alignment());
  const QString shown = laid_out_text(text(), expands_tabs(a, dir));
  if (shown.isEmpty()) return;
  QStyleOption opt;
  opt.initFrom(this);
  p.setPen(QPen(opt.palette.brush(foregroundRole()), p.pen().widthF()));
  p.drawText(QRectF(text_rect()), shown, wrap_option(font(), a, dir));
}
