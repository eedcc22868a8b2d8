#pragma once
// A process's resident memory as /proc tells it, to bound what an attack costs the service.
#include <cstdint>

struct ProcessMemory {
  double rss_mb = -1;   // VmRSS now
  double peak_mb = -1;  // VmHWM: the most since the start or since reset_peak()
  double data_mb = -1;  // VmData: its private writable memory, what RLIMIT_DATA caps
};

/// The process's memory figures; -1 each when they cannot be read.
ProcessMemory memory_of(int64_t pid);
/// Counts the peak again from the present resident size; false when the system refused.
bool reset_peak(int64_t pid);

/// How much a process's resident memory grows at its peak from now on.
class PeakGrowth {
 public:
  explicit PeakGrowth(int64_t pid) : pid_(pid), ok_(reset_peak(pid)), before_(memory_of(pid).rss_mb) {}
  /// Whether the peak could be counted afresh.
  bool ok() const { return ok_ && before_ >= 0; }
  /// MB of the peak above the resident size at the start.
  double mb() const { return memory_of(pid_).peak_mb - before_; }

 private:
  int64_t pid_;
  bool ok_;
  double before_;
};
