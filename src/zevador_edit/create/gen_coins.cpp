/*
 * Builds the balance request, reads its answer and words the result for the pill.
 */
#include "zevador_edit/create/gen_coins.h"

ServiceRequest me_request() { return {QStringLiteral("GET"), QStringLiteral("/me")}; }

std::optional<int64_t> read_coins(int status, const Json& answer) {
  if (status != 200) return std::nullopt;
  return jr::whole(answer, "coins", 0);
}

QString coin_pill_text(int64_t coins) {
  // A negative number stands for an unknown balance, so a real 0 still shows as 0.
  return QStringLiteral("● ") + (coins >= 0 ? QString::number(coins) : QStringLiteral("-"));
}

QString coin_pill_waiting() { return QStringLiteral("● ..."); }
