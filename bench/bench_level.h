#pragma once
// The benchmark level: N x N isometric, every cell painted, one house on every 8th cell.
#include "common/json_read.h"

/// The sample project's payload with one N x N level.
Json bench_level_payload(int n);
