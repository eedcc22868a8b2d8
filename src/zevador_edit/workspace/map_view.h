#pragma once
// The canvas: what it draws and what its pointer events do are the frame's, handed in; its keys go
// on to the editor like every key that no control consumed.
#include <QWidget>

#include <functional>

class MapView : public QWidget {
  Q_OBJECT
 public:
  /// draw paints the canvas; input takes its pointer events.
  MapView(QWidget* parent, std::function<void(QPainter&)> draw, std::function<void(QEvent*)> input);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  std::function<void(QPainter&)> draw_;
  std::function<void(QEvent*)> input_;
};
