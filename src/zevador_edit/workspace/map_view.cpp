#include "zevador_edit/workspace/map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

MapView::MapView(QWidget* parent, std::function<void(QPainter&)> draw, std::function<void(QEvent*)> input)
    : QWidget(parent), draw_(std::move(draw)), input_(std::move(input)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // A canvas that repaints only what moved gets only that as its clip, so it can draw no more.
  p.setClipRegion(e->region() & rect());
  draw_(p);
}

void MapView::mousePressEvent(QMouseEvent* e) { input_(e); }
void MapView::mouseReleaseEvent(QMouseEvent* e) { input_(e); }
void MapView::mouseMoveEvent(QMouseEvent* e) { input_(e); }
void MapView::wheelEvent(QWheelEvent* e) { input_(e); }
