#include "zevador_edit/workspace/fresh_input.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace workspace {
namespace {
constexpr const char* kMadeAfter = "madeAfterPress";

// Counts the presses the application has seen; a widget made after press n carries n.
class FreshInput final : public QObject {
 public:
  explicit FreshInput(QObject* app) : QObject(app) { app->installEventFilter(this); }
  quint64 presses() const { return presses_; }

  bool eventFilter(QObject* to, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) {
      // A press that travels up to the parents is one press: it keeps its timestamp.
      const quint64 ts = static_cast<QMouseEvent*>(e)->timestamp();
      if (std::exchange(last_ts_, ts) != ts || !counted_) ++presses_;
      counted_ = true;
    } else if (e->type() == QEvent::MouseButtonDblClick && to->isWidgetType()) {
      return made_after_last_press(static_cast<QWidget*>(to));
    }
    return false;
  }

 private:
  bool made_after_last_press(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
      const QVariant made = w->property(kMadeAfter);
      if (made.isValid()) return made.toULongLong() == presses_;
    }
    return false;
  }
  quint64 presses_ = 0, last_ts_ = 0;
  bool counted_ = false;
};

FreshInput* guard() {
  static FreshInput* g = QCoreApplication::instance() ? new FreshInput(QCoreApplication::instance()) : nullptr;
  return g;
}
}  // namespace

void made_by_rebuild(QWidget* w) {
  if (FreshInput* g = guard()) w->setProperty(kMadeAfter, g->presses());
}
}  // namespace workspace
