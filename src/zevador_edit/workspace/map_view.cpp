#include "zevador_edit/workspace/map_view.h"

#include <QMouseEvent>
#include <QPainter>

MapView::MapView(QWidget* parent, std::function<void(QPainter&)> draw, std::function<void(QEvent*)> input)
    : QWidget(parent), draw_(std::move(draw)), input_(std::move(input)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setClipRect(rect());
  draw_(p);
}

void MapView::mousePressEvent(QMouseEvent* e) { input_(e); }
void MapView::mouseReleaseEvent(QMouseEvent* e) { input_(e); }
void MapView::mouseMoveEvent(QMouseEvent* e) { input_(e); }
void MapView::wheelEvent(QWheelEvent* e) { input_(e); }
