#pragma once
// A flat box of the editor's frame (fill and a 1 px border), painted by itself: a style sheet on it
// would put every widget inside (a shelf of a thousand cards) through the style sheet engine.
#include <QColor>
#include <QFrame>

namespace workspace {
class FlatPanel final : public QFrame {
 public:
  FlatPanel(QWidget* parent, const QString& name, QColor fill, QColor border);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor fill_, border_;
};
}  // namespace workspace
