/*
 * Turns the sell form and an entry into an offer, then the offer into a request and a status text.
 * The rules are applied in check_sell, first may_sell and then the price; sell_request and
 * sell_status take the offer as it stands, so an offer should come from there.
 */
#include "zevador_edit/store/sell.h"

#include "common/text.h"

#include <algorithm>

// Whole number division: a price of 5 earns 2.
int64_t seller_share(int64_t price) { return price > 0 ? price / 2 : 0; }

bool may_sell(const Json& entry) {
  return jr::text(entry, "sprite").startsWith(u"img:") && !jr::truth(entry, "fromStore");
}

std::optional<int64_t> sell_price_of(const QString& typed) {
  const int64_t price = typed_whole(typed);
  // Zero skips the range test: 0, 5 and 500 pass, while 4 and 501 are refused.
  if (price != 0 && (price < SELL_MIN || price > SELL_MAX)) return std::nullopt;
  return price;
}

SellCheck check_sell(const Json& entry, const ShopState& shop) {
  if (!may_sell(entry)) return {};
  const auto price = sell_price_of(shop.sell_price);
  if (!price) return {std::nullopt, QStringLiteral("Pick a price from 5 to 500 Brassbits, or 0 to give it away free.")};
  SellOffer o;
  // may_sell has already required the "img:" prefix, so this drops exactly those four characters:
  // "img:a7" gives "a7".
  o.asset_id = jr::text(entry, "sprite").mid(4);
  // Trimmed before the cut, so leading spaces use up none of the 60 characters and a name of
  // spaces alone ends up empty and takes the default.
  o.name = cut_chars(jr::text(entry, "name").trimmed(), LISTING_NAME_MAX);
  if (o.name.isEmpty()) o.name = QStringLiteral("Sprite");
  o.price = *price;
  const std::string tag = shop.sell_tag.toStdString();
  // The left side is a std::string, so this compares text; two char pointers would compare
  // addresses.
  const bool known = std::any_of(SELL_TAGS.begin(), SELL_TAGS.end(), [&](const char* t) { return tag == t; });
  o.tag = known ? shop.sell_tag : QStringLiteral("other");
  o.adult = shop.sell_adult;
  // Trimming only decides whether the form's text counts as blank; the text itself is taken with
  // its spaces.
  const QString desc = shop.sell_desc.trimmed().isEmpty() ? jr::text(entry, "look") : shop.sell_desc;
  o.desc = cut_chars(desc, DESC_MAX);
  return {std::move(o), {}};
}

ServiceRequest sell_request(const QString& game_id, const SellOffer& o) {
  Json body = {{"projectId", game_id.toStdString()}, {"assetId", o.asset_id.toStdString()},
               {"name", o.name.toStdString()},       {"price", o.price},
               {"tag", o.tag.toStdString()},         {"adult", o.adult},
               {"desc", o.desc.toStdString()}};
  return {QStringLiteral("POST"), QStringLiteral("/shop"), std::move(body)};
}

QString sell_started_text() { return QStringLiteral("Putting it on the shelf..."); }

QString sell_status(int status, const SellOffer& o) {
  if (status != 200) return QStringLiteral("Could not list it (%1). Try again in a minute.").arg(status);
  if (o.price == 0) return o.name + QStringLiteral(" is on the KQ Store as a free gift.");
  return o.name + QStringLiteral(" is on the KQ Store at %1 BB. You earn half of every sale.").arg(o.price);
}
