/*
 * Builds the requests for buying and unlisting, and turns the answer to a purchase into a result,
 * a text and a change to the document. Nothing here sends or waits; buy_flow does that. It asks
 * repriced_listing first, then tries add_bought_sprite, and takes its closing text from buy_status
 * in each case.
 */
#include "zevador_edit/store/trade.h"

#include "common/url.h"
#include "zevador_edit/create/gen_assets.h"
#include "zevador_edit/store/listing.h"
#include "zevador_edit/store/sell.h"

ServiceRequest buy_request(const Json& listing, const QString& game_id) {
  Json body = {{"listingId", jr::str(listing, "id")}, {"projectId", game_id.toStdString()}};
  body["price"] = read_listing(listing).price;  // what its card and BUY showed
  return {QStringLiteral("POST"), QStringLiteral("/shop/buy"), std::move(body)};
}

QString buy_started_text(const Json& listing) {
  return QStringLiteral("Buying ") + jr::text(listing, "name", QStringLiteral("sprite")) + QStringLiteral("...");
}

BuyAnswer read_buy_answer(int status, const Json& answer, const Json& listing) {
  BuyAnswer a;
  a.sprite = jr::text(answer, "sprite");
  a.marker = jr::text(answer, "marker");
  a.name = jr::text(answer, "name");
  if (a.name.isEmpty()) a.name = jr::text(listing, "name");
  if (a.name.isEmpty()) a.name = QStringLiteral("Sprite");
  // A 200 without a sprite counts as failed, since there would be nothing to add. The name has its
  // fallback by now, so it is not empty even then.
  a.ok = status == 200 && !a.sprite.isEmpty();
  return a;
}

QString buy_status(int status, const Json& answer, const Json& listing) {
  // The refusals with a known reason come first. A 409 without a usable price falls through to the
  // general failure text, because read_buy_answer accepts only 200.
  if (status == 402) {
    const int64_t price = jr::whole(answer, "price", jr::whole(listing, "price", 0));
    return QStringLiteral("Not enough Brassbits: this sprite costs %1 BB.").arg(price);
  }
  if (const auto newer = repriced_listing(status, answer, listing))
    return QStringLiteral("The price of %1 is now %2 BB. Press BUY again to buy it at that price.")
        .arg(jr::text(listing, "name", QStringLiteral("this sprite")))
        .arg(jr::whole(*newer, "price", 0));
  const BuyAnswer a = read_buy_answer(status, answer, listing);
  if (!a.ok) return QStringLiteral("The purchase did not go through. Nothing was charged unless it did.");
  return a.name + QStringLiteral(" is yours: find it under PURCHASED.");
}

std::optional<Json> repriced_listing(int status, const Json& answer, const Json& listing) {
  if (status != 409 || !listing.is_object()) return std::nullopt;
  // The default of -1 makes a missing price fail the range test below, while 0 passes, so a
  // listing that became free is still offered. A listing shown at 40 and answered with 409 and 30
  // comes back at 30.
  const int64_t price = jr::whole(answer, "price", -1);
  if (price < 0 || price > SELL_MAX) return std::nullopt;  // no price a listing may have
  // The copy keeps the other fields, the id among them, by which take_new_price finds the card to
  // update.
  Json newer = listing;
  newer["price"] = price;
  return newer;
}

bool add_bought_sprite(Document& doc, const BuyAnswer& a, const QString& id, int64_t now_ms) {
  // Returning before the document is touched lets buy_flow take false as the sign to show the
  // failure text and keep nothing.
  if (!a.ok) return false;
  return add_sprite_thing(doc, {id, a.name, QStringLiteral("From the KQ Store"), QStringLiteral("Bought on the KQ Store"),
                                a.sprite, a.marker, true, now_ms});
}

ServiceRequest unlist_request(const Json& listing) {
  return {QStringLiteral("DELETE"), QStringLiteral("/shop?id=") + url_segment(jr::text(listing, "id"))};
}

QString unlist_status() { return QStringLiteral("Listing removed. Anyone who already bought it keeps it."); }
