// Sprite generation: the editor's own request, its 300 s deadline, and what the answer adds.
#include "zevador_edit/create/gen_flow.h"

#include "common/json_request.h"
#include "common/settings.h"
#include "common/uid.h"
#include "zevador_edit/create/gen_assets.h"
#include "zevador_edit/create/gen_request.h"
#include "zevador_edit/create/gen_status.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/model/new_sprite.h"
#include "zevador_edit/model/service_calls.h"

#include <QDateTime>
#include <QPointer>

namespace create {
namespace {
int gen_limit_ms = 300000;

// The request belongs to the editor (its manager is the editor's), so closing the editor ends it
// and nothing is added. Nothing: the request could not be started.
QCoro::Task<std::optional<Response>> send_generation(EditorModel& m, const ServiceRequest& r) {
  JsonRequest req{r.method, GAPI() + r.path, QByteArray::fromStdString(jr::dump(r.body)),
                  m.host() ? m.host()->identity_token() : QString(), gen_limit_ms};
  co_return co_await json_request(m.own_net(), std::move(req));
}

// The card shows the price or "DRAWING..." as gen_busy stands.
void set_busy(EditorModel& m, bool busy) {
  m.gen.gen_busy = busy;
  m.note(Aspect::Shelf);
}

QCoro::Task<> generate_flow(EditorModel& m) {
  switch (gen_start(m.gen)) {
    case GenStart::Ignore: co_return;
    case GenStart::TooLong: m._set_status(gen_too_long_text(gen_prompt_length(m.gen.gen_prompt))); co_return;
    case GenStart::ShortOfCoins: m._set_status(gen_short_text(m.gen.coins)); co_return;
    case GenStart::Send: break;
  }
  const QString prompt = m.gen.gen_prompt.trimmed();
  QPointer<EditorModel> self(&m);
  set_busy(m, true);
  m._set_status(gen_drawing_text());
  const bool fresh = co_await service::fresh_token(m);
  if (!self) co_return;
  const auto request = fresh ? gen_request(m.doc.project_id, prompt) : std::nullopt;
  if (!fresh || !request) {
    set_busy(m, false);
    m._set_status(fresh ? gen_unreachable_text() : sign_in_expired_text());
    co_return;
  }
  const std::optional<Response> sent = co_await send_generation(m, *request);
  if (!self) co_return;
  set_busy(m, false);
  if (!sent) {
    m._set_status(gen_unreachable_text());
    co_return;
  }
  const Response& a = *sent;
  const GenAnswer got = read_gen_answer(a.code, a.data);
  if (!add_generated_sprite(m.doc, prompt, got, ids::_uid(), QDateTime::currentMSecsSinceEpoch())) {
    m._set_status(gen_status(a.code, a.data, prompt));
    co_return;
  }
  m.gen.gen_prompt.clear();
  // Named first: GCC 12 mishandles temporaries made inside a co_await expression.
  QString chip = QStringLiteral("mine"), done = gen_status(a.code, a.data, prompt);
  co_await service::keep_new_sprite(m, std::move(chip), std::move(done));
}
}  // namespace

void _generate_sprite(EditorModel& m) { generate_flow(m); }

void set_gen_limit_ms(int ms) { gen_limit_ms = ms; }
}  // namespace create
