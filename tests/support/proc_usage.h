#pragma once
// What a process has used so far, read from /proc: CPU time and resident memory.
#include <cstddef>
#include <cstdint>

struct ProcUsage {
  double cpu_s = 0;       // user and system time of all its threads
  size_t rss = 0;         // resident bytes now
  size_t peak_rss = 0;    // the most resident bytes since it started
};

/// The usage of process pid; zeros when it cannot be read.
ProcUsage proc_usage(int64_t pid);
