#pragma once
#include <QPointer>
#include <QWidget>

class Editor;

/// The canvas: drawn by the editor's _draw_workspace, its pointer events go to _map_input; its keys
/// go on to the editor like every key that no control consumed.
class MapView : public QWidget {
  Q_OBJECT
 public:
  MapView(Editor* editor, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QPointer<Editor> editor_;
};
