// Buying, selling and unlisting: one store action at a time (shop_busy), each ending in one text.
#include "common/uid.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/create/host_call.h"
#include "zevador_edit/create/new_sprite.h"
#include "zevador_edit/store/sell.h"
#include "zevador_edit/store/shop_flow.h"
#include "zevador_edit/store/trade.h"
#include "zevador_edit/workspace/editor.h"

#include <QDateTime>
#include <QPointer>

namespace {
// The token step of a purchase or a sale: without a fresh token the action ends with its text.
QCoro::Task<bool> store_token(Editor& ed) {
  QPointer<Editor> self(&ed);
  const bool fresh = co_await host_token(ed);
  if (!self) co_return false;
  if (!fresh) {
    ed.shop.shop_busy = false;
    ed._set_status(sign_in_expired_text());
  }
  co_return fresh;
}

QCoro::Task<> buy_flow(Editor& ed, Json listing) {
  if (ed.shop.shop_busy) co_return;
  QPointer<Editor> self(&ed);
  ed.shop.shop_busy = true;
  ed._set_status(buy_started_text(listing));
  const bool fresh = co_await store_token(ed);
  if (!self || !fresh) co_return;
  const Response r = co_await host_call(ed, buy_request(listing, ed.doc.project_id));
  if (!self) co_return;
  ed.shop.shop_busy = false;
  const BuyAnswer got = read_buy_answer(r.code, r.data, listing);
  if (!add_bought_sprite(ed.doc, got, ids::_uid(), QDateTime::currentMSecsSinceEpoch())) {
    ed._set_status(buy_status(r.code, r.data, listing));
    co_return;
  }
  // Named first: GCC 12 mishandles temporaries made inside a co_await expression.
  QString chip = QStringLiteral("purch"), done = buy_status(r.code, r.data, listing);
  co_await _keep_new_sprite(ed, std::move(chip), std::move(done));
}

QCoro::Task<> unlist_flow(Editor& ed, Json listing) {
  if (ed.shop.shop_busy) co_return;
  QPointer<Editor> self(&ed);
  ed.shop.shop_busy = true;
  (void)co_await host_call(ed, unlist_request(listing));
  if (!self) co_return;
  ed.shop.shop_busy = false;
  ed._set_status(unlist_status());
  _load_shop(ed);
}

QCoro::Task<> sell_flow(Editor& ed, Json entry) {
  if (ed.shop.shop_busy) co_return;
  const SellCheck check = check_sell(entry, ed.shop);
  if (!check.offer) {
    if (!check.refusal.isEmpty()) ed._set_status(check.refusal);
    co_return;
  }
  QPointer<Editor> self(&ed);
  ed.shop.shop_busy = true;
  ed._set_status(sell_started_text());
  const bool fresh = co_await store_token(ed);
  if (!self || !fresh) co_return;
  const Response r = co_await host_call(ed, sell_request(ed.doc.project_id, *check.offer));
  if (!self) co_return;
  ed.shop.shop_busy = false;
  ed._set_status(sell_status(r.code, *check.offer));
}
}  // namespace

void _buy_store_item(Editor& ed, const Json& listing) { buy_flow(ed, listing); }
void _unlist_item(Editor& ed, const Json& listing) { unlist_flow(ed, listing); }
void _sell_asset(Editor& ed, const Json& entry) { sell_flow(ed, entry); }
