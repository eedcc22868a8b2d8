#pragma once
// What the editor keeps about the coin balance and sprite generation.
#include <QString>
#include <cstdint>

/// The price of one generated sprite in Brassbits, shown on the card and used by the balance check.
inline constexpr int64_t GEN_PRICE = 40;

struct GenState {
  QString gen_prompt;     // outlives rebuilds of the shelf; emptied after a success
  bool gen_busy = false;  // from the start of a generation until its answer is in
  int64_t coins = -1;     // -1 until the service has reported a balance
};
