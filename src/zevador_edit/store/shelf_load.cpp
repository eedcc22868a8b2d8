/*
 * Carries a shelf load through the shared ShopState: press_shelf settles the tag, begin_load
 * numbers the load, shelf_request asks, and take_shelf_answer stores the reply if that number is
 * still current.
 */
#include "zevador_edit/store/shelf_load.h"

#include "common/url.h"

ServiceRequest shelf_request(const QString& tag) {
  QString path = QStringLiteral("/shop");
  if (!tag.isEmpty() && tag != QLatin1String(ADULT_TAG)) path += QStringLiteral("?tag=") + url_segment(tag);
  return {QStringLiteral("GET"), path};
}

int begin_load(ShopState& shop) {
  shop.shop_state = QStringLiteral("loading");
  // If load 4 is still out when another starts, the count becomes 5 and the answer carrying 4 is
  // ignored.
  return ++shop.shop_load;
}

bool take_shelf_answer(ShopState& shop, int load, int status, const Json& answer) {
  if (load != shop.shop_load) return false;
  const Json* items = jr::at(answer, "items");
  if (status != 200 || !items || !items->is_array()) {
    shop.shop_state = QStringLiteral("error");
    return true;
  }
  // An accepted answer can also withdraw the flag, after which the next 18+ press meets the gate
  // again.
  shop.shop_adult_ok = jr::truth(answer, "adultOk");
  if (shop.shop_tag == QLatin1String(ADULT_TAG)) {
    Json adult = Json::array();
    for (const Json& l : *items)
      if (jr::truth(l, "adult")) adult.push_back(l);
    shop.shop_items = std::move(adult);
  } else {
    shop.shop_items = *items;
  }
  shop.shop_state = QStringLiteral("ready");
  return true;
}

ShelfPress press_shelf(ShopState& shop, const QString& tag) {
  if (tag == QLatin1String(ADULT_TAG) && !shop.shop_adult_ok) return ShelfPress::Gate;
  shop.shop_tag = tag;
  return ShelfPress::Load;
}

QString shelf_line(const ShopState& shop) {
  // The state is tested before the list, because loading and errors leave the old listings in
  // place.
  if (shop.shop_state == u"loading") return QStringLiteral("Fetching the KQ Store...");
  if (shop.shop_state == u"error") return QStringLiteral("Could not reach the KQ Store. Try the chip again in a minute.");
  if (shop.shop_items.empty())
    return QStringLiteral(
        "The shelf is empty so far. Generate a sprite, then SELL it from MY ASSETS and it appears here for everyone.");
  return {};
}
