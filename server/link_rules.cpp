/*
 * Tests the total cap, then the address cap, then the reserve, and answers with the matching
 * expiry.
 */
#include "server/link_rules.h"

namespace {
constexpr int64_t kMaxWaiting = 1000;
constexpr int64_t kMaxWaitingPerAddress = 20;
constexpr int64_t kKeptForNewAddresses = 200;
}  // namespace

std::optional<int64_t> link_code_refusal(const WaitingDevices& w) {
  if (w.total >= kMaxWaiting) return w.first_expiry;
  if (w.from_address >= kMaxWaitingPerAddress) return w.first_expiry_from_address;
  // At 800 waiting, an address with one code is refused and one with none still gets in.
  if (w.from_address > 0 && w.total >= kMaxWaiting - kKeptForNewAddresses) return w.first_expiry;
  return std::nullopt;
}
