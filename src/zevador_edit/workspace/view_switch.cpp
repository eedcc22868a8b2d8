// Switching a game between the top-down and the isometric view: save with the new view, reload.
#include "zevador_edit/workspace/view_switch.h"

#include "common/json_edit.h"
#include "common/url.h"
#include "zevador_edit/document/presets.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/save.h"

#include <QPointer>

namespace workspace {
namespace {
QCoro::Task<bool> reload_payload(EditorModel& m) {
  QPointer<EditorModel> self(&m);
  EditorHost* host = m.host();
  const bool fresh = host && co_await host->_ensure_token();
  if (!self) co_return false;
  if (!fresh) {
    m._set_status(QStringLiteral("Sign in expired. Reopen the creator."));
    co_return false;
  }
  Response r;
  if (segment_ok(m.doc.project_id))
    r = co_await host->_ghttp(QStringLiteral("GET"), QStringLiteral("/editor/") + url_segment(m.doc.project_id));
  if (!self) co_return false;
  if (r.code != 200) {
    m._set_status(QStringLiteral("Could not reload the game art. Close and reopen."));
    co_return false;
  }
  m.reload(std::move(r.data));
  co_return true;
}
}  // namespace

QCoro::Task<> _switch_template(EditorModel& m, QString next) {
  if (m.busy || next == m.doc.template_) co_return;
  QPointer<EditorModel> self(&m);
  m._set_status(QStringLiteral("Switching view... your levels come with you."));
  jr::member(m.doc.def, "template") = next.toStdString();  // the library's insert would copy every level
  m.doc.touch_rest();
  co_await _save(m, next);
  if (!self) co_return;
  if (m.last_save_status != 200) {
    // Taken back through the door like any change, so the kept copy of unsaved work loses it too.
    jr::member(m.doc.def, "template") = m.doc.template_.toStdString();
    m.doc.touch_rest();
    if (m.question != EditorModel::Question::conflict)
      m._set_status(QStringLiteral("Could not switch the view: saving failed. Try again in a minute."));
    co_return;
  }
  // Edits made while the save travelled would be thrown away by the reload: they go first.
  while (m.doc.dirty() && m.last_save_status == 200) {
    co_await _save(m, next);
    if (!self) co_return;
  }
  if (m.doc.dirty()) {
    m._set_status(QStringLiteral("Could not switch the view: saving failed. Try again in a minute."));
    co_return;
  }
  if (!co_await reload_payload(m) || !self) co_return;
  m._set_status(QStringLiteral("Now in ") + template_label(m.doc.template_) + QStringLiteral(" view."));
}
}  // namespace workspace
