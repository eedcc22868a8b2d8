/*
 * Measures the time to a painted frame by filtering the application's events until a paint event
 * reaches the wanted widget tree. The filter is then removed, and a zero timer prints the figure
 * to standard error and quits with exit code 0. FirstPaint times start-up; OpenTiming times one
 * opening and needs pressed() before shown(), which ignores a clock that is not running.
 */
#include "launcher/first_paint.h"

#include "common/stall_meter.h"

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
      // Removed at the first match, so later paint events cannot queue a second report.
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        std::fprintf(stderr, "first paint: %.1f ms\n", double(since_.nsecsElapsed()) / 1e6);
        QCoreApplication::exit(0);
      });
    }
    // The filter only watches: the event goes on to its receiver.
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

OpenTiming* OpenTiming::from_environment(QObject* parent) {
  return qEnvironmentVariableIsSet("GL_OPEN_PAINT") ? new OpenTiming(parent) : nullptr;
}

void OpenTiming::pressed() {
  // A later press keeps the first start time.
  if (since_.isValid()) return;
  since_.start();
  stalls_ = new StallMeter(this);
}

void OpenTiming::shown(QWidget* editor) {
  if (!since_.isValid() || editor_) return;
  editor_ = editor;
  qApp->installEventFilter(this);
}

bool OpenTiming::eventFilter(QObject* o, QEvent* e) {
  // editor_ is a QPointer: an editor destroyed before it painted reads as null and matches
  // nothing.
  if (e->type() == QEvent::Paint && o->isWidgetType() && editor_ &&
      (o == editor_ || editor_->isAncestorOf(static_cast<QWidget*>(o)))) {
    qApp->removeEventFilter(this);
    // The rest of the frame's paint pass runs before this.
    QTimer::singleShot(0, this, &OpenTiming::report);
  }
  return false;
}

// stalls_ is set by now, since shown() installs the filter only after pressed() has run.
void OpenTiming::report() {
  std::fprintf(stderr, "open: %.1f ms to the first frame, longest stall %.1f ms\n", double(since_.nsecsElapsed()) / 1e6,
               stalls_->longest_ms());
  QCoreApplication::exit(0);
}
