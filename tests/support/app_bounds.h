#pragma once
// What a hostile payload may cost the app: the peak resident memory of this process and the
// longest time the user-interface thread was held (common/stall_meter.h).
#include "common/stall_meter.h"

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
