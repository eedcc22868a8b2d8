#include "zevador_edit/store/shop_flow.h"

#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/model/service_calls.h"
#include "zevador_edit/shelf/shelf_ops.h"
#include "zevador_edit/store/age_gate.h"
#include "zevador_edit/store/shelf_load.h"

#include <QPointer>

namespace store {
namespace {
bool store_chip(const EditorModel& m) { return m.shelf.chip == u"store"; }

QCoro::Task<> load_shop_flow(EditorModel& m) {
  QPointer<EditorModel> self(&m);
  const int load = begin_load(m.shop);
  if (store_chip(m)) m.note(Aspect::Shelf);  // "Fetching the KQ Store..."
  const bool fresh = co_await service::fresh_token(m);
  if (!self) co_return;
  Response r;
  // The tag is read when the request goes, the chip when the answer is in.
  if (fresh) r = co_await service::call(m, shelf_request(m.shop.shop_tag));
  if (!self) co_return;
  if (take_shelf_answer(m.shop, load, r.code, r.data) && store_chip(m)) m.note(Aspect::Shelf);
}

QCoro::Task<> confirm_adult_flow(EditorModel& m) {
  if (m.shop.shop_busy) co_return;
  const auto year = birth_year_of(m.shop.birth_year);
  if (!year) {
    m._set_status(birth_year_refused_text());
    co_return;
  }
  QPointer<EditorModel> self(&m);
  m.shop.shop_busy = true;
  m.note(Aspect::Inspector);
  const Response r = co_await service::call(m, adult_request(*year));
  if (!self) co_return;
  m.shop.shop_busy = false;
  const bool open = take_adult_answer(m.shop, r.code, r.data);
  m._set_status(adult_status(open));
  // A refused year leaves the gate where it was, for another try.
  if (open) shelf::rest(m);
  m.note(Aspect::Shelf | Aspect::Inspector);
  if (open) _load_shop(m);
}
}  // namespace

void _load_shop(EditorModel& m) { load_shop_flow(m); }
void _confirm_adult(EditorModel& m) { confirm_adult_flow(m); }
}  // namespace store
