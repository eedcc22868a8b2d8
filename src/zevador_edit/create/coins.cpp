#include "zevador_edit/create/coins.h"

#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/model/service_calls.h"

#include <QPointer>

namespace create {
namespace {
QCoro::Task<> load_me_flow(EditorModel& m) {
  QPointer<EditorModel> self(&m);
  // Whatever the token step yields, the call goes: without a token the refusal shows the dash.
  (void)co_await service::fresh_token(m);
  if (!self) co_return;
  const Response r = co_await service::call(m, me_request());
  if (!self) co_return;
  if (auto coins = read_coins(r.code, r.data)) m.gen.coins = *coins;
  m.note(Aspect::Coins);
}
}  // namespace

void _load_me(EditorModel& m) { load_me_flow(m); }
}  // namespace create
