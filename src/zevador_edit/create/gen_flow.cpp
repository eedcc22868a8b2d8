// Sprite generation: the editor's own request, its 300 s deadline, and what the answer adds.
#include "zevador_edit/create/gen_flow.h"

#include "common/json_request.h"
#include "common/settings.h"
#include "common/uid.h"
#include "zevador_edit/create/gen_assets.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/create/host_call.h"
#include "zevador_edit/create/new_sprite.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

#include <QDateTime>
#include <QPointer>

namespace {
int gen_limit_ms = 300000;

// The request belongs to the editor (its manager is the editor's), so closing the editor ends it
// and nothing is added. Nothing: the request could not be started.
QCoro::Task<std::optional<Response>> send_generation(Editor& ed, const ServiceRequest& r) {
  JsonRequest req{r.method, GAPI() + r.path, QByteArray::fromStdString(jr::dump(r.body)),
                  ed.host() ? ed.host()->identity_token() : QString(), gen_limit_ms};
  co_return co_await json_request(ed.own_net(), std::move(req));
}

QCoro::Task<> generate_flow(Editor& ed) {
  switch (gen_start(ed.gen)) {
    case GenStart::Ignore: co_return;
    case GenStart::ShortOfCoins: ed._set_status(gen_short_text(ed.gen.coins)); co_return;
    case GenStart::Send: break;
  }
  const QString prompt = ed.gen.gen_prompt.trimmed();
  QPointer<Editor> self(&ed);
  ed.gen.gen_busy = true;
  ed._set_status(gen_drawing_text());
  ed._rebuild_bottom();
  const bool fresh = co_await host_token(ed);
  if (!self) co_return;
  const auto request = fresh ? gen_request(ed.doc.project_id, prompt) : std::nullopt;
  if (!fresh || !request) {
    ed.gen.gen_busy = false;
    ed._set_status(fresh ? gen_unreachable_text() : sign_in_expired_text());
    ed._rebuild_bottom();
    co_return;
  }
  const std::optional<Response> sent = co_await send_generation(ed, *request);
  if (!self) co_return;
  ed.gen.gen_busy = false;
  if (!sent) {
    ed._set_status(gen_unreachable_text());
    ed._rebuild_bottom();
    co_return;
  }
  const Response& a = *sent;
  const GenAnswer got = read_gen_answer(a.code, a.data);
  if (!add_generated_sprite(ed.doc, prompt, got, ids::_uid(), QDateTime::currentMSecsSinceEpoch())) {
    ed._set_status(gen_status(a.code, a.data, prompt));
    ed._rebuild_bottom();
    co_return;
  }
  ed.gen.gen_prompt.clear();
  // Named first: GCC 12 mishandles temporaries made inside a co_await expression.
  QString chip = QStringLiteral("mine"), done = gen_status(a.code, a.data, prompt);
  co_await _keep_new_sprite(ed, std::move(chip), std::move(done));
}
}  // namespace

void _generate_sprite(Editor& ed) { generate_flow(ed); }

void set_gen_limit_ms(int ms) { gen_limit_ms = ms; }
