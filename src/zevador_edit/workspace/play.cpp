// The play test: the game's page on the site, in the browser, after a save of what changed.
#include "zevador_edit/workspace/play.h"

#include "common/settings.h"
#include "common/url.h"
#include "zevador_edit/model/editor_host.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/save.h"

#include <QPointer>
#include <QUrl>

namespace workspace {
QCoro::Task<> _play(EditorModel& m) {
  if (!m.doc._has_playable_content()) {
    _show_begin(m);
    co_return;
  }
  QPointer<EditorModel> self(&m);
  if (m.doc.dirty()) co_await _save(m);
  if (!self || !m.host()) co_return;
  // Opened also after a failed save: the page then shows what the service last stored.
  const QString address = PLAY_URL() + url_segment(m.doc.project_id) + QStringLiteral("?preview=1");
  const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
  if (url.isValid()) m.host()->open_url(url);
}

void _show_begin(EditorModel& m) {
  if (m.begin_shown) return;
  m.begin_shown = true;
  m.note(Aspect::Prompt);
}

void _hide_begin(EditorModel& m) {
  if (!m.begin_shown) return;
  m.begin_shown = false;
  m.note(Aspect::Prompt);
}
}  // namespace workspace
