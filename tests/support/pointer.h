#pragma once
// The pointer as a creator moves it: through the window system's own event path. Qt finds the
// widget under it, delivers Enter and Leave, and makes a double click of two presses close in
// time. The event loop turns after every step, as it does between a person's movements.
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>

class Pointer {
 public:
  /// Drives the top-level window holding w.
  explicit Pointer(QWidget* any) : top_(any->window()), window_(any->window()->windowHandle()) {}

  /// Moves onto w at local point at (its centre by default).
  void move_to(QWidget* w, QPoint at = {-1, -1}) {
    if (at == QPoint(-1, -1)) at = w->rect().center();
    QCursor::setPos(w->mapToGlobal(at));
    turn();
    ts_ += 40;
  }
  void press() { send(QEvent::MouseButtonPress, Qt::LeftButton); }
  void release() { send(QEvent::MouseButtonRelease, Qt::NoButton); }
  /// A click where the pointer stands; the next click counts as new, never as a double click's second.
  void click() {
    press();
    release();
    ts_ += 1000;
  }
  /// Two clicks where the pointer stands, close enough for a double click; the frame rebuilds between them.
  void double_click() {
    press();
    release();
    press();
    release();
    ts_ += 1000;
  }
  /// The widget under the pointer now.
  QWidget* under() const { return top_->childAt(top_->mapFromGlobal(QCursor::pos())); }

 private:
  void send(QEvent::Type type, Qt::MouseButtons held) {
    const QPointF global = QCursor::pos();
    qt_handleMouseEvent(window_, window_->mapFromGlobal(global), global, held, Qt::LeftButton, type, Qt::NoModifier,
                        int(ts_));
    ts_ += 60;
    turn();
  }
  static void turn() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* top_;
  QWindow* window_;
  qint64 ts_ = 10'000'000;  // far from the timestamps QTest's own helpers use
};
