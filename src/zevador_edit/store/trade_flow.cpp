// Buying, selling and unlisting: one store action at a time (shop_busy), each ending in one text.
#include "common/uid.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/model/new_sprite.h"
#include "zevador_edit/model/service_calls.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/store_choice.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/store/trade.h"

#include <QDateTime>
#include <QPointer>

namespace store {
namespace {
// The store's actions share shop_busy; the inspector's buttons show it when they are made.
void set_busy(EditorModel& m, bool busy) {
  m.shop.shop_busy = busy;
  m.note(Aspect::Inspector);
}

// The token step of a purchase or a sale: without a fresh token the action ends with its text.
QCoro::Task<bool> store_token(EditorModel& m) {
  QPointer<EditorModel> self(&m);
  const bool fresh = co_await service::fresh_token(m);
  if (!self) co_return false;
  if (!fresh) {
    set_busy(m, false);
    m._set_status(sign_in_expired_text());
  }
  co_return fresh;
}

// The store asks another price than the creator saw: its card and the inspector show the new one,
// and BUY, pressed again, offers that price.
void take_new_price(EditorModel& m, const Json& newer) {
  const std::string id = jr::str(newer, "id");
  for (Json& item : m.shop.shop_items)
    if (jr::str(item, "id") == id) item["price"] = newer["price"];
  const InspectorChoice& chosen = m.inspector.chosen;
  if (chosen.actions == InfoActions::Listing && jr::str(chosen.target, "id") == id) shelf::choose(m, listing_choice(newer));
  m.note(Aspect::Shelf);
}

QCoro::Task<> buy_flow(EditorModel& m, Json listing) {
  if (m.shop.shop_busy) co_return;
  QPointer<EditorModel> self(&m);
  set_busy(m, true);
  m._set_status(buy_started_text(listing));
  const bool fresh = co_await store_token(m);
  if (!self || !fresh) co_return;
  const Response r = co_await service::call(m, buy_request(listing, m.doc.project_id));
  if (!self) co_return;
  set_busy(m, false);
  if (const auto newer = repriced_listing(r.code, r.data, listing)) {
    take_new_price(m, *newer);
    m._set_status(buy_status(r.code, r.data, listing));
    co_return;
  }
  const BuyAnswer got = read_buy_answer(r.code, r.data, listing);
  if (!add_bought_sprite(m.doc, got, ids::_uid(), QDateTime::currentMSecsSinceEpoch())) {
    m._set_status(buy_status(r.code, r.data, listing));
    co_return;
  }
  // Named first: GCC 12 mishandles temporaries made inside a co_await expression.
  QString chip = QStringLiteral("purch"), done = buy_status(r.code, r.data, listing);
  co_await service::keep_new_sprite(m, std::move(chip), std::move(done));
}

QCoro::Task<> unlist_flow(EditorModel& m, Json listing) {
  if (m.shop.shop_busy) co_return;
  QPointer<EditorModel> self(&m);
  set_busy(m, true);
  (void)co_await service::call(m, unlist_request(listing));
  if (!self) co_return;
  set_busy(m, false);
  m._set_status(unlist_status());
  shelf::rest(m);  // the listing is likely gone; its button must not stay behind
  _load_shop(m);
}

QCoro::Task<> sell_flow(EditorModel& m, Json entry) {
  if (m.shop.shop_busy) co_return;
  const SellCheck check = check_sell(entry, m.shop);
  if (!check.offer) {
    if (!check.refusal.isEmpty()) m._set_status(check.refusal);
    co_return;
  }
  QPointer<EditorModel> self(&m);
  set_busy(m, true);
  m._set_status(sell_started_text());
  const bool fresh = co_await store_token(m);
  if (!self || !fresh) co_return;
  const Response r = co_await service::call(m, sell_request(m.doc.project_id, *check.offer));
  if (!self) co_return;
  set_busy(m, false);
  m._set_status(sell_status(r.code, *check.offer));
}
}  // namespace

void _buy_store_item(EditorModel& m, const Json& listing) { buy_flow(m, listing); }
void _unlist_item(EditorModel& m, const Json& listing) { unlist_flow(m, listing); }
void _sell_asset(EditorModel& m, const Json& entry) { sell_flow(m, entry); }
}  // namespace store
