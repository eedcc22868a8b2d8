#pragma once
// The coin balance: its request, its answer and the pill that shows it.
#include "common/service_request.h"

#include <QString>
#include <cstdint>
#include <optional>

/// GET "/me".
ServiceRequest me_request();
/// The balance a GET "/me" answer reports: its "coins" (0 when missing) on status 200, else none,
/// so a failed answer leaves the last balance in place.
std::optional<int64_t> read_coins(int status, const Json& answer);
/// The coin pill's text: "● 12", or "● -" while no balance is known.
QString coin_pill_text(int64_t coins);
/// The pill before the first answer.
QString coin_pill_waiting();
