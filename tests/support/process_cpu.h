#pragma once
// A process's CPU time as /proc tells it, to bound what an attack costs.
#include <cstdint>

/// User and system time of all of pid's threads so far, in seconds; -1 when it cannot be read.
double cpu_seconds(int64_t pid);
