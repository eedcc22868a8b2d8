#pragma once
// How many link codes may wait at once: 20 from one address, 1000 in all, and of those the last
// 200 places only for addresses that have none waiting, so a crowd of addresses that keeps
// asking cannot shut out someone asking for the first time.
#include "server/store.h"

#include <optional>

/// Admits a new link code (nullopt) or refuses it until the first code its cap counts runs out.
std::optional<int64_t> link_code_refusal(const WaitingDevices& w);
