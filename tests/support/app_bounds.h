#pragma once
// What a hostile payload may cost the app: the peak resident memory of this process and the
// longest gap between the frames of a 16 ms timer on the user-interface thread.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <functional>

/// AddressSanitizer's shadow memory, quarantine and checks swell and slow the process: bounds of
/// memory and of stalls are checked in ordinary builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool BOUNDS_MEASURED = false;
#else
constexpr bool BOUNDS_MEASURED = true;
#endif

/// Forgets the process's peak resident size, so the next reading covers only what follows.
inline void reset_peak_rss() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

/// A size line of /proc/self/status ("VmHWM", "VmRSS") in MB, -1 when /proc cannot say.
inline double status_mb(const char* field) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray head = QByteArray(field) + ':';
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(head)) return line.mid(head.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}
/// The peak resident size of this process since the last reset_peak_rss.
inline double peak_rss_mb() { return status_mb("VmHWM"); }
/// The resident size now.
inline double rss_mb() { return status_mb("VmRSS"); }

/// Ticks every 16 ms while it lives and keeps the longest gap between two ticks.
class StallMeter {
 public:
  StallMeter() {
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, clock_.restart());
      ++ticks_;
    });
    timer_.start(16);
  }
  /// The longest gap so far, counting the one still open.
  qint64 longest_ms() const { return std::max(longest_, clock_.elapsed()); }
  int ticks() const { return ticks_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
  int ticks_ = 0;
};

/// Runs the event loop (no sleeps between turns) until done() or ms have passed; done() at the end.
inline bool run_until(const std::function<bool()>& done, int ms) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  poll.start(5);
  if (!done()) loop.exec();
  return done();
}
