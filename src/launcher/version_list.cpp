// A game's version history on the home card: each kept version with its time, size and the device
// that saved it, and restoring one as a new save (the versions after it stay in the history).
#include "common/text.h"
#include "common/url.h"
#include "launcher/launcher.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "zevador_edit/workspace/editor.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString size_label(int64_t bytes) {
  if (bytes >= (int64_t(1) << 20)) return QString::number(double(bytes) / (1 << 20), 'f', 1) + QStringLiteral(" MB");
  return QString::number(std::max<int64_t>(1, (bytes + 512) / 1024)) + QStringLiteral(" KB");
}

QLabel* plain(const QString& text, int size, const QColor& colour, int weight = 400) {
  QLabel* l = ui::_label(text, ui::_sans(weight), size, colour);
  l->setTextFormat(Qt::PlainText);  // the client's name is whatever a program sent
  return l;
}

// Hands back two things: the row widget as the result and its layout through row. The widget has
// no parent until the caller adds it to a layout.
QWidget* version_row(QHBoxLayout*& row) {
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("versionRow"));
  row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  return w;
}

// ui::_button sets its larger minimum both on the widget and in the style sheet, so both have to
// be replaced here.
QPushButton* small_button(const QString& text, bool primary) {
  auto* b = ui::_button(text, primary);
  b->setMinimumSize(96, 32);
  b->setStyleSheet(ui::button_style(primary, 96, 32, 13));
  return b;
}
}  // namespace

void Launcher::_show_versions(const QString& id, const QString& name) { versions_flow(id, name); }

// The strings are taken by value because the coroutine still needs them after its awaits, when the
// caller's references may be gone. The list is cleared only after a 200 answer, so a failure
// leaves the rows on screen and changes just the status line.
QCoro::Task<> Launcher::versions_flow(QString id, QString name) {
  if (!segment_ok(id)) co_return;
  _status->setText(QStringLiteral("Loading the versions of ") + name + QStringLiteral("..."));
  QPointer<Launcher> self(this);
  const bool fresh = co_await _ensure_token();
  // Tested before fresh, since a false result may come from the launcher having been destroyed.
  if (!self) co_return;
  if (!fresh) {
    _status->setText(kSessionExpired);
    co_return;
  }
  const Response r = co_await _http(QStringLiteral("GET"), QStringLiteral("/projects/") + url_segment(id) + QStringLiteral("/versions"));
  if (!self) co_return;
  if (r.code != 200) {
    _status->setText(QStringLiteral("Could not load the versions (%1). Try again in a minute.").arg(r.code));
    co_return;
  }
  clear_list();
  _status->clear();
  show_versions(id, name, jr::list(r.data, "versions"));
}

// Appends a heading, one row per version and a way back to _list_layout, so the caller clears the
// list first.
void Launcher::show_versions(const QString& id, const QString& name, const Json& versions) {
  QLabel* head = plain(QStringLiteral("Versions of ") + name, 15, lc::INK, 600);
  head->setObjectName(QStringLiteral("versionsHeading"));
  _list_layout->addWidget(head);
  // Taken once, so that every row's time is labelled against the same moment.
  const QDateTime now = QDateTime::currentDateTime();
  // Newest first; a restore lands only on the newest one shown, so nothing saved meanwhile is passed over.
  const int64_t newest = versions.empty() ? 0 : jr::whole(versions[0], "revision");
  for (size_t i = 0; i < versions.size(); ++i) {
    const Json& v = versions[i];
    QHBoxLayout* row = nullptr;
    QWidget* w = version_row(row);
    const QString when = when_label(QDateTime::fromMSecsSinceEpoch(jr::whole(v, "savedAt")), now);
    row->addWidget(plain(when, 13, lc::INK, 600));
    row->addWidget(plain(size_label(jr::whole(v, "size")), 12, lc::MUTED));
    QString client = jr::text(v, "client");
    QLabel* from = plain(client.isEmpty() ? QStringLiteral("unknown device") : client, 12, lc::MUTED);
    // An ignored width lets a long client name be cut off instead of widening the row; the stretch
    // below gives it the space left over.
    from->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(from, 1);
    if (i == 0) {
      row->addWidget(plain(QStringLiteral("Current"), 12, lc::MUTED, 600));
    } else {
      QPushButton* restore = small_button(QStringLiteral("RESTORE"), false);
      const QString vid = jr::text(v, "id");
      // The captures are copies because a click comes long after this loop and its JSON are gone.
      // newest stays the revision that was current when the list was drawn.
      connect(restore, &QPushButton::clicked, this, [this, id, name, vid, when, newest] { restore_flow(id, name, vid, when, newest); });
      row->addWidget(restore);
    }
    _list_layout->addWidget(w);
  }
  QHBoxLayout* row = nullptr;
  QWidget* w = version_row(row);
  QPushButton* back = small_button(QStringLiteral("◂ My games"), false);
  connect(back, &QPushButton::clicked, this, &Launcher::_load_projects);
  row->addWidget(back);
  row->addStretch(1);
  _list_layout->addWidget(w);
}

// Sends newest as the If-Match value, so 7 goes out as "7" in quotes. A 409 answer is reported as
// a save made in the meantime, and the list is loaded again whether the restore worked or not.
QCoro::Task<> Launcher::restore_flow(QString id, QString name, QString vid, QString when, int64_t newest) {
  // One flow at a time, and not while an editor is open. From here on, each return with the
  // launcher still alive must clear busy again.
  if (busy || _editor) co_return;
  busy = true;
  _status->setText(QStringLiteral("Restoring the version of ") + when + QStringLiteral("..."));
  QPointer<Launcher> self(this);
  const bool fresh = co_await _ensure_token();
  if (!self) co_return;
  if (!fresh) {
    busy = false;
    _status->setText(kSessionExpired);
    co_return;
  }
  Response r;
  // A version id that fails this check sends no request; r keeps its default value and the flow
  // goes on to the failure text.
  if (segment_ok(vid))
    r = co_await _http(QStringLiteral("POST"),
                       QStringLiteral("/projects/") + url_segment(id) + QStringLiteral("/versions/") + url_segment(vid) +
                           QStringLiteral("/restore"),
                       Json::object(), true, QString::number(newest));
  if (!self) co_return;
  busy = false;
  QString done;
  if (r.code == 200)
    done = QStringLiteral("Restored the version of ") + when + QStringLiteral(" as a new save; every version stays listed.");
  else if (r.code == 409)
    done = QStringLiteral("The game was saved meanwhile: here are its versions as they are now.");
  else
    done = QStringLiteral("Could not restore that version (%1). Nothing changed.").arg(r.code);
  // The reload writes and clears the status line itself, so the outcome is shown only after it has
  // finished.
  co_await versions_flow(id, name);
  if (self) _status->setText(done);
}
