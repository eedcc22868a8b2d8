// The play test: the game's page on the site, in the browser, after a save of what changed.
#include "common/settings.h"
#include "common/url.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/editor_host.h"

#include <QPointer>
#include <QUrl>

QCoro::Task<> Editor::_play() {
  if (!doc._has_playable_content()) {
    _show_begin();
    co_return;
  }
  QPointer<Editor> self(this);
  if (doc.dirty()) co_await _save();
  if (!self || !host_) co_return;
  // Opened also after a failed save: the page then shows what the service last stored.
  const QString address = PLAY_URL() + url_segment(doc.project_id) + QStringLiteral("?preview=1");
  const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
  if (url.isValid()) host_->open_url(url);
}
