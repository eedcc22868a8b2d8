/*
 * Records the longest interval between timer runs on its thread's event loop; anything that blocks
 * the loop delays tick() and so widens the gap.
 */
#include "common/stall_meter.h"

#include <algorithm>

StallMeter::StallMeter(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(1);
  connect(&timer_, &QTimer::timeout, this, &StallMeter::tick);
  // The clock starts at zero together with last_ns_, so the first gap counts from construction.
  since_.start();
  timer_.start();
}

void StallMeter::tick() {
  const qint64 now = since_.nsecsElapsed();
  longest_ns_ = std::max(longest_ns_, now - last_ns_);
  last_ns_ = now;
}

double StallMeter::longest_ms() const {
  // A stall still going on counts too.
  return double(std::max(longest_ns_, since_.nsecsElapsed() - last_ns_)) / 1e6;
}
