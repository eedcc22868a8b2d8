/*
 * Lays a horizontal run of cards out as rectangles first and makes the widgets only when they come
 * near the view. The constructor settles each position and the full size, so the row can scroll
 * its whole length before a card exists. Scrolling, showing, moving and resizing all lead to fill,
 * which skips the cards already made and can therefore run repeatedly.
 */
#include "zevador_edit/shelf/lazy_cards.h"

#include "zevador_edit/shelf/shelf_card.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

LazyCards::LazyCards(QScrollArea* area, const std::vector<QSize>& sizes, int gap, Maker make)
    : area_(area), made_(sizes.size()), make_(std::move(make)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  places_.reserve(sizes.size());
  int x = 0, h = 0;
  for (const QSize& s : sizes) {
    places_.emplace_back(QPoint(x, 0), s);
    x += s.width() + gap;
    h = std::max(h, s.height());
  }
  // The loop adds a gap after the last card too: widths 100 and 92 with gap 8 leave x at 208, so
  // the run is 200 wide.
  size_ = QSize(sizes.empty() ? 0 : x - gap, h);
  connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &LazyCards::fill);
  area->viewport()->installEventFilter(this);
}

bool LazyCards::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize) fill();
  return QWidget::eventFilter(watched, e);
}

void LazyCards::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  fill();
}

void LazyCards::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  fill();
}

void LazyCards::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  fill();
}

// The view and one view's width either side: a scroll of a page finds its cards made.
void LazyCards::fill() {
  if (!area_ || !isVisible()) return;
  QWidget* view = area_->viewport();
  // mapFrom needs the view to be an ancestor of this widget.
  if (!view->isAncestorOf(this)) return;
  const QRect seen(mapFrom(view, QPoint()), view->size());
  // A view 300 wide scrolled to 1000 covers 1000 to 1299, so cards touching 700 to 1599 are made.
  const int left = seen.left() - seen.width(), right = seen.right() + seen.width();
  auto first = std::partition_point(places_.begin(), places_.end(), [left](const QRect& r) { return r.right() < left; });
  for (auto it = first; it != places_.end() && it->left() <= right; ++it) {
    const size_t i = size_t(it - places_.begin());
    if (made_[i]) continue;
    ShelfCard* card = make_(int(i));
    card->setParent(this);
    card->setGeometry(*it);
    card->show();
    made_[i] = card;
  }
}
