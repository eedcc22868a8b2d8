#include "zevador_edit/store/shop_flow.h"

#include "zevador_edit/create/host_call.h"
#include "zevador_edit/store/age_gate.h"
#include "zevador_edit/store/shelf_load.h"
#include "zevador_edit/workspace/editor.h"

#include <QPointer>

namespace {
bool store_chip(const Editor& ed) { return ed.shelf.chip == u"store"; }

QCoro::Task<> load_shop_flow(Editor& ed) {
  QPointer<Editor> self(&ed);
  const int load = begin_load(ed.shop);
  const bool fresh = co_await host_token(ed);
  if (!self) co_return;
  Response r;
  // The tag is read when the request goes, the chip when the answer is in.
  if (fresh) r = co_await host_call(ed, shelf_request(ed.shop.shop_tag));
  if (!self) co_return;
  if (take_shelf_answer(ed.shop, load, r.code, r.data) && store_chip(ed)) ed._rebuild_bottom();
}

QCoro::Task<> confirm_adult_flow(Editor& ed) {
  if (ed.shop.shop_busy) co_return;
  const auto year = birth_year_of(ed.shop.birth_year);
  if (!year) {
    ed._set_status(birth_year_refused_text());
    co_return;
  }
  QPointer<Editor> self(&ed);
  ed.shop.shop_busy = true;
  const Response r = co_await host_call(ed, adult_request(*year));
  if (!self) co_return;
  ed.shop.shop_busy = false;
  const bool open = take_adult_answer(ed.shop, r.code, r.data);
  ed._set_status(adult_status(open));
  if (open) _load_shop(ed);
  ed._rebuild_bottom();
}
}  // namespace

void _load_shop(Editor& ed) { load_shop_flow(ed); }
void _confirm_adult(Editor& ed) { confirm_adult_flow(ed); }
