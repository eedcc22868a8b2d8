#pragma once
// A run of shelf cards of which only those in or near the row's view exist as widgets: a row of a
// thousand cards is built in the time of the few the creator can see, and more are made as it
// scrolls or widens.
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;
class ShelfCard;

class LazyCards final : public QWidget {
  Q_OBJECT

 public:
  /// Makes the card at an index of the run, when it first comes near the view.
  using Maker = std::function<ShelfCard*(int)>;
  /// sizes: each card's size in run order; the cards stand gap pixels apart inside area's view.
  LazyCards(QScrollArea* area, const std::vector<QSize>& sizes, int gap, Maker make);

  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  void fill();
  QPointer<QScrollArea> area_;
  std::vector<QRect> places_;              // each card's place in this widget
  std::vector<QPointer<ShelfCard>> made_;  // null until made
  QSize size_;
  Maker make_;
};
