#include "zevador_edit/workspace/map_view.h"

#include "zevador_edit/workspace/editor.h"

#include <QMouseEvent>
#include <QPainter>

MapView::MapView(Editor* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::paintEvent(QPaintEvent*) {
  if (!editor_) return;
  QPainter p(this);
  p.setClipRect(rect());
  editor_->_draw_workspace(p);
}

void MapView::mousePressEvent(QMouseEvent* e) { if (editor_) editor_->_map_input(e); }
void MapView::mouseReleaseEvent(QMouseEvent* e) { if (editor_) editor_->_map_input(e); }
void MapView::mouseMoveEvent(QMouseEvent* e) { if (editor_) editor_->_map_input(e); }
void MapView::wheelEvent(QWheelEvent* e) { if (editor_) editor_->_map_input(e); }
