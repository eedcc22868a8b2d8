#include "zevador_edit/create/coins.h"

#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/create/host_call.h"
#include "zevador_edit/workspace/editor.h"

#include <QLabel>
#include <QPointer>

namespace {
QCoro::Task<> load_me_flow(Editor& ed) {
  QPointer<Editor> self(&ed);
  // Whatever the token step yields, the call goes: without a token the refusal shows the dash.
  (void)co_await host_token(ed);
  if (!self) co_return;
  const Response r = co_await host_call(ed, me_request());
  if (!self) co_return;
  if (auto coins = read_coins(r.code, r.data)) ed.gen.coins = *coins;
  ed._refresh_coins();
}
}  // namespace

void _load_me(Editor& ed) { load_me_flow(ed); }

void Editor::_refresh_coins() {
  if (coins_lbl) coins_lbl->setText(coin_pill_text(gen.coins));
}
