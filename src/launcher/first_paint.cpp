#include "launcher/first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
// Widgets of one window paint in one pass before it is flushed; a zero timer after the first
// paint event runs once that pass is over.
class FirstPaint final : public QObject {
 public:
  FirstPaint(QWidget* window, const QElapsedTimer& since) : QObject(window), window_(window), since_(since) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_) {
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        std::fprintf(stderr, "first paint: %.1f ms\n", double(since_.nsecsElapsed()) / 1e6);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  QElapsedTimer since_;
};
}  // namespace

void report_first_paint(QWidget* window, const QElapsedTimer& since) {
  if (!qEnvironmentVariableIsSet("GL_FIRST_PAINT")) return;
  qApp->installEventFilter(new FirstPaint(window, since));
}
