#pragma once
// The 18+ shelf's age gate: the typed birth year, its request and the service's word on it.
#include "common/service_request.h"
#include "zevador_edit/store/shop_state.h"

#include <QString>
#include <cstdint>
#include <optional>

inline constexpr int64_t BIRTH_YEAR_MIN = 1900, BIRTH_YEAR_MAX = 2030;

/// The typed birth year (a typed whole number) when it lies from 1900 to 2030, else none.
/// Whether it makes an adult is the service's decision.
std::optional<int64_t> birth_year_of(const QString& typed);
/// "Enter a four digit birth year."
QString birth_year_refused_text();

/// POST "/shop/adult" with {"birthYear": year}.
ServiceRequest adult_request(int64_t year);

/// Takes the answer: status 200 with "adultOk" true opens the 18+ shelf and chooses it (true: load
/// it next); anything else changes nothing (false).
bool take_adult_answer(ShopState& shop, int status, const Json& answer);
/// "18+ shelf open." or "The 18+ shelf stays closed on this account."
QString adult_status(bool open);
