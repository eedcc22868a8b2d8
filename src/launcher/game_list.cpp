// The game list of the signed-in account, and opening one game from it in the editor.
#include "common/settings.h"
#include "common/url.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "launcher/first_paint.h"
#include "launcher/launcher.h"
#include "zevador_edit/workspace/editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr size_t kMaxRows = 10;

QPushButton* sized_button(const QString& text, bool primary, int w, int h) {
  auto* b = ui::_button(text, primary);
  b->setMinimumSize(w, h);
  b->setStyleSheet(ui::button_style(primary, w, h, 15));
  return b;
}

// Wrapping a row in one widget lets clear_list() drop it whole: the labels and buttons become its
// children and go with it.
QWidget* row_widget(QHBoxLayout*& row) {
  auto* w = new QWidget;
  row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  return w;
}

// A QLabel otherwise guesses whether its text is rich text, so a game's name holding tags would be
// drawn as markup.
QLabel* plain(QLabel* l) {
  l->setTextFormat(Qt::PlainText);
  return l;
}
}  // namespace

void Launcher::_load_projects() { projects_flow(); }

QCoro::Task<> Launcher::projects_flow() {
  _status->setText(QStringLiteral("Loading your games..."));
  QPointer<Launcher> self(this);
  // The site is checked first, so a refused one causes no token refresh here.
  const bool fresh = !site_refused() && co_await _ensure_token();
  if (!self) co_return;
  if (!fresh) {
    _login_box->show();
    _list_box->hide();
    // When GAPI may not be sent a token, the status line keeps what it already said.
    if (may_send_token(GAPI())) _status->setText(kSessionExpired);
    co_return;
  }
  const Response r = co_await _http(QStringLiteral("GET"), QStringLiteral("/projects"));
  if (!self) co_return;
  // The old rows stay visible until the answer is in. They go on failure too, so a stale list is
  // never left beside the error text.
  clear_list();
  _list_box->show();
  if (r.code != 200) {
    _status->setText(QStringLiteral("Could not load your games. Try again in a minute."));
    co_return;
  }
  show_games(jr::list(r.data, "projects"));
  // --open-game: once per run, the named game opens as if its EDIT had been pressed.
  const QString wanted = _arg(QStringLiteral("open-game"));
  if (!wanted.isEmpty() && !opened_from_switch_) {
    // Set before the opening, because _edit_closed() loads the list again and would otherwise
    // reopen the same game after each close.
    opened_from_switch_ = true;
    _open_editor(wanted);
  }
}

void Launcher::show_games(const Json& games) {
  _status->clear();
  if (games.empty()) {
    _list_layout->addWidget(ui::_label(QStringLiteral("No games yet. Start one at ") + url_host(SITE()) +
                                       QStringLiteral(",\nthen open it here to build."),
                                   ui::_sans(), 13, lc::MUTED));
  }
  // Rows follow the order of the answer: of 14 games the first 10 are shown and the other 4 are
  // left out.
  for (size_t i = 0; i < games.size() && i < kMaxRows; ++i) add_game_row(games[i]);
  // An empty list gets the footer as well, so Refresh and Sign out stay within reach.
  add_list_footer();
}

void Launcher::clear_list() {
  // The list's own buttons may be the sender of this rebuild: they go after the event is done.
  while (QLayoutItem* item = _list_layout->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      // deleteLater() leaves the widget alive until control returns to the event loop; hiding it
      // takes it off the card at once.
      w->hide();
      w->deleteLater();
    }
    // takeAt() hands the item over to the caller, and deleting a widget's item does not delete the
    // widget.
    delete item;
  }
}

void Launcher::add_game_row(const Json& game) {
  QHBoxLayout* row = nullptr;
  QWidget* w = row_widget(row);
  QLabel* name = plain(ui::_label(jr::text(game, "name", QStringLiteral("Untitled")), ui::_sans(600), 15, lc::INK));
  // Ignored leaves the text's own width out of the layout, so a long name is cut instead of
  // widening the card; the stretch of 1 gives it the room that is left.
  name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(name, 1);
  const bool live = jr::truth(game, "published");
  row->addWidget(ui::_label(live ? QStringLiteral("Live") : QStringLiteral("Draft"), ui::_sans(), 12, lc::MUTED));
  const QString id = jr::text(game, "id");
  auto* versions = sized_button(QStringLiteral("VERSIONS"), false, 96, 38);
  const QString shown_name = jr::text(game, "name", QStringLiteral("Untitled"));
  // id and shown_name are captured by value, since game belongs to an answer that is gone by the
  // time of a click.
  connect(versions, &QPushButton::clicked, this, [this, id, shown_name] { _show_versions(id, shown_name); });
  row->addWidget(versions);
  auto* edit = sized_button(QStringLiteral("EDIT"), true, 96, 38);
  connect(edit, &QPushButton::clicked, this, [this, id] { _open_editor(id); });
  row->addWidget(edit);
  _list_layout->addWidget(w);
}

void Launcher::add_list_footer() {
  QHBoxLayout* row = nullptr;
  QWidget* w = row_widget(row);
  auto* refresh = sized_button(QStringLiteral("Refresh"), false, 96, 36);
  connect(refresh, &QPushButton::clicked, this, &Launcher::_load_projects);
  row->addWidget(refresh);
  auto* sign_out = sized_button(QStringLiteral("Sign out"), false, 96, 36);
  connect(sign_out, &QPushButton::clicked, this, &Launcher::_sign_out);
  row->addWidget(sign_out);
  row->addStretch(1);
  _list_layout->addWidget(w);
}

void Launcher::_open_editor(const QString& id) {
  // Checked before the clock starts, so an ignored press is not timed. open_flow() runs up to its
  // first suspension within this call, so busy is already set when a second press arrives.
  if (_editor || busy) return;
  if (open_timing_) open_timing_->pressed();
  open_flow(id);
}

// id is taken by value: the click handler holding the original can be deleted with its row while
// this flow is suspended.
QCoro::Task<> Launcher::open_flow(QString id) {
  busy = true;
  _status->setText(QStringLiteral("Opening build mode..."));
  QPointer<Launcher> self(this);
  const bool fresh = co_await _ensure_token();
  if (!self) co_return;
  if (!fresh) {
    busy = false;
    _status->setText(kSessionExpired);
    co_return;
  }
  // The id comes from the service: it stays one path segment, and "." or ".." is no game.
  Response r;
  if (segment_ok(id)) r = co_await _http(QStringLiteral("GET"), QStringLiteral("/editor/") + url_segment(id));
  if (!self) co_return;
  // Released before the result is judged, so a failed opening leaves the EDIT buttons working.
  busy = false;
  if (r.code != 200) {
    _status->setText(QStringLiteral("Could not open that game."));
    co_return;
  }
  _status->clear();
  _open_editor_data(id, std::move(r.data));
}
