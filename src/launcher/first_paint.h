#pragma once
// Start-up and opening speed without the smoke run's screenshot wait. With GL_FIRST_PAINT set in
// the environment, the time from start to the window's first painted frame goes to standard error
// ("first paint: 41.3 ms") and the program quits. With GL_OPEN_PAINT set, the time from an EDIT
// press to the end of the editor's first painted frame does, with the longest time the window was
// held meanwhile ("open: 84.2 ms to the first frame, longest stall 21.0 ms").
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;
class StallMeter;

/// Watches window when GL_FIRST_PAINT is set; since was started as the program began.
void report_first_paint(QWidget* window, const QElapsedTimer& since);

/// Times one opening of a game; the launcher holds one when GL_OPEN_PAINT is set.
class OpenTiming final : public QObject {
 public:
  /// One owned by parent when GL_OPEN_PAINT is set, else nullptr.
  static OpenTiming* from_environment(QObject* parent);
  /// The EDIT press: the clock starts.
  void pressed();
  /// The editor is shown: its first painted frame stops the clock.
  void shown(QWidget* editor);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  explicit OpenTiming(QObject* parent) : QObject(parent) {}
  void report();
  QElapsedTimer since_;
  StallMeter* stalls_ = nullptr;
  QPointer<QWidget> editor_;
};
