#include "common/uid.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {
QElapsedTimer& start_clock() {
  static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
  return t;
}
// Start the clock when the program loads, not at the first id.
[[maybe_unused]] const bool kStarted = (start_clock(), true);
}  // namespace

qint64 ms_since_start() { return start_clock().elapsed(); }

QString uid_from(qint64 ms, quint32 random) {
  return QString::number(ms, 16) + QString::number(random, 16);
}

namespace ids {
QString _uid() { return uid_from(ms_since_start(), QRandomGenerator::global()->generate()); }
}  // namespace ids
