#pragma once
// How many link codes may wait at once.
#include "server/store.h"

#include <optional>

/// Admits a new link code (nullopt) or refuses it until the given time: at most 1000 wait in all
/// and 20 from one address, each cap until the first code it counts runs out.
std::optional<int64_t> link_code_refusal(const WaitingDevices& w);
