#pragma once
// How long the window's thread was held: a timer asks to run every millisecond, and the longest
// wait between two of its runs is the longest time no frame could have been drawn.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class StallMeter final : public QObject {
 public:
  /// Starts measuring at once.
  explicit StallMeter(QObject* parent = nullptr);
  /// The longest gap so far, in milliseconds.
  double longest_ms() const;

 private:
  void tick();
  QTimer timer_;
  QElapsedTimer since_;
  qint64 last_ns_ = 0, longest_ns_ = 0;
};
