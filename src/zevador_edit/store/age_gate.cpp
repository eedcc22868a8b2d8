/*
 * Checks the typed year, builds the request and applies the reply to the shop state, leaving the
 * sending to the caller.
 */
#include "zevador_edit/store/age_gate.h"

#include "common/text.h"

std::optional<int64_t> birth_year_of(const QString& typed) {
  const int64_t year = typed_whole(typed);
  if (year < BIRTH_YEAR_MIN || year > BIRTH_YEAR_MAX) return std::nullopt;
  return year;
}

QString birth_year_refused_text() { return QStringLiteral("Enter a four digit birth year."); }

ServiceRequest adult_request(int64_t year) {
  return {QStringLiteral("POST"), QStringLiteral("/shop/adult"), Json{{"birthYear", year}}};
}

bool take_adult_answer(ShopState& shop, int status, const Json& answer) {
  if (status != 200 || !jr::truth(answer, "adultOk")) return false;
  // Set together with the tag, because press_shelf answers Gate for the 18+ tag while this is
  // false.
  shop.shop_adult_ok = true;
  shop.shop_tag = QLatin1String(ADULT_TAG);
  return true;
}

QString adult_status(bool open) {
  return open ? QStringLiteral("18+ shelf open.") : QStringLiteral("The 18+ shelf stays closed on this account.");
}
