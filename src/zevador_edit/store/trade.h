#pragma once
// Buying (or adding) a listing into the game, and removing one's own listing.
#include "common/service_request.h"
#include "zevador_edit/document/document.h"

#include <QString>
#include <cstdint>
#include <optional>

/// POST "/shop/buy" with {"listingId": the listing's "id" as text, "projectId": the game} and the
/// "price" the creator was shown, so a listing re-priced since is not charged.
ServiceRequest buy_request(const Json& listing, const QString& game_id);
/// "Buying " and the listing's name ("sprite" without one) and "...".
QString buy_started_text(const Json& listing);

struct BuyAnswer {
  bool ok = false;  // status 200 with a non-empty "sprite"
  QString sprite, marker;
  QString name;     // the answer's, else the listing's, else "Sprite"
};
BuyAnswer read_buy_answer(int status, const Json& answer, const Json& listing);

/// The text a purchase ends with: 402 names the price (the answer's, else the listing's, else 0);
/// 409 with a price names the new one; success: the name and " is yours: find it under PURCHASED.".
QString buy_status(int status, const Json& answer, const Json& listing);
/// The listing at the price the service now asks, when it refused the purchase because the price
/// changed since the creator saw it (409 with a "price" the store takes); nothing otherwise.
std::optional<Json> repriced_listing(int status, const Json& answer, const Json& listing);

/// The bought sprite as a cast member and a PURCHASED thing, both marked "fromStore"; a new
/// thing at every call. False when the answer brought no sprite.
bool add_bought_sprite(Document& doc, const BuyAnswer& answer, const QString& id, int64_t now_ms);

/// DELETE "/shop?id=" and the listing's id as a query value.
ServiceRequest unlist_request(const Json& listing);
/// The text after a removal, whatever the answer.
QString unlist_status();
