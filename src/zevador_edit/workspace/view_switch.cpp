// Switching a game between the top-down and the isometric view: save with the new view, reload.
#include "common/url.h"
#include "zevador_edit/canvas/edits.h"
#include "zevador_edit/document/presets.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

#include <QPointer>

QCoro::Task<> Editor::_switch_template(QString next) {
  if (busy || next == doc.template_) co_return;
  QPointer<Editor> self(this);
  _set_status(QStringLiteral("Switching view... your levels come with you."));
  doc.def["template"] = next.toStdString();
  doc.touch();
  co_await _save(next);
  if (!self) co_return;
  if (last_save_status_ != 200) {
    doc.def["template"] = doc.template_.toStdString();
    _set_status(QStringLiteral("Could not switch the view: saving failed. Try again in a minute."));
    co_return;
  }
  // Edits made while the save travelled would be thrown away by the reload: they go first.
  while (doc.dirty() && last_save_status_ == 200) {
    co_await _save(next);
    if (!self) co_return;
  }
  if (doc.dirty()) {
    _set_status(QStringLiteral("Could not switch the view: saving failed. Try again in a minute."));
    co_return;
  }
  if (!co_await reload_payload() || !self) co_return;
  _set_status(QStringLiteral("Now in ") + template_label(doc.template_) + QStringLiteral(" view."));
}

QCoro::Task<bool> Editor::reload_payload() {
  QPointer<Editor> self(this);
  const bool fresh = host_ && co_await host_->_ensure_token();
  if (!self) co_return false;
  if (!fresh) {
    _set_status(QStringLiteral("Sign in expired. Reopen the creator."));
    co_return false;
  }
  Response r;
  if (segment_ok(doc.project_id))
    r = co_await host_->_ghttp(QStringLiteral("GET"), QStringLiteral("/editor/") + url_segment(doc.project_id));
  if (!self) co_return false;
  if (r.code != 200) {
    _set_status(QStringLiteral("Could not reload the game art. Close and reopen."));
    co_return false;
  }
  textures->clear();
  // Edits made while the payload travelled are newer than what it serves: they stay, still unsaved.
  if (doc.dirty() && r.data.is_object()) {
    r.data["def"] = doc.def;
    r.data["studio"] = doc.studio;
  }
  doc.setup(doc.project_id, std::move(r.data));
  noted_rev_ = doc.revision();
  canvas.cam = QPointF(0, 0);
  canvas.sel = no_selection();
  canvas.tool = {{"mode", "move"}};
  clear_history();
  _apply_mode();
  co_return true;
}
