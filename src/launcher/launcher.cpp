/*
 * Runs the window's life: start-up, the switch between the home card and one editor, closing, and
 * the scripted screenshot. start() builds the card, then either opens a sample game or loads the
 * stored session and, given a refresh token, the game list. _open_editor_data() lays an editor
 * over the hidden card, and the editor's closed signal brings the card back through
 * _edit_closed(). quit_after_editor_ carries a postponed window close from closeEvent() to that
 * point.
 */
#include "launcher/launcher.h"

#include "common/settings.h"
#include "launcher/browser.h"
#include "launcher/first_paint.h"
#include "widgets/colours.h"
#include "sample/sample_project.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/editor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

Launcher::Launcher(const QStringList& user_args, QWidget* parent) : QWidget(parent), args_(user_args) {
  net_ = new QNetworkAccessManager(this);
  // Dividing by 1000.0 keeps the fraction: 1500 ms becomes 1.5 s.
  wall_clock = [] { return QDateTime::currentMSecsSinceEpoch() / 1000.0; };
  browser = std::make_shared<DesktopBrowser>();
  open_timing_ = OpenTiming::from_environment(this);
}

Launcher::~Launcher() = default;

QString Launcher::_arg(const QString& key) const { return switch_value(args_, key); }

void Launcher::start() {
  _register_protocol();
  setWindowTitle(QStringLiteral("Game Launcher"));
  // Created before the home card, because later siblings are stacked above earlier ones.
  bg_ = new QWidget(this);
  bg_->setAutoFillBackground(true);
  QPalette pal = bg_->palette();
  pal.setColor(QPalette::Window, lc::BG);
  bg_->setPalette(pal);
  build_home();
  if (!_arg(QStringLiteral("editor-smoke")).isEmpty()) {
    Json sample = sample::_smoke_data(!_arg(QStringLiteral("with-level")).isEmpty());
    QTimer::singleShot(0, this, [this, sample = std::move(sample)]() mutable {
      _open_editor_data(QStringLiteral("smoke-project"), std::move(sample));
    });
    // The smoke run ends start-up here, so it neither reads the session nor asks for the game
    // list.
    return;
  }
  _load_session();
  if (!_refresh_token.isEmpty()) {
    _login_box->hide();
    _who->setText(email);
    _load_projects();
  } else {
    _status->setText(QStringLiteral("Welcome. Sign in to edit your games."));
  }
}

void Launcher::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A resize can arrive before start() has made these widgets, and there is often no editor, so
  // each is checked.
  if (bg_) bg_->setGeometry(rect());
  if (_home) _home->setGeometry(rect());
  if (_editor) _editor->setGeometry(rect());
}

void Launcher::_open_editor_data(const QString& id, Json payload) {
  auto* ed = new Editor(this);
  ed->setup(this, id, std::move(payload));
  connect(ed, &Editor::closed, this, &Launcher::_edit_closed);
  // Drops the postponed quit; otherwise a later, ordinary close of this editor would close the
  // window too.
  connect(ed, &Editor::stayed_open, this, [this] { quit_after_editor_ = false; });
  _editor = ed;
  _home->hide();
  ed->setGeometry(rect());
  ed->show();
  ed->raise();
  // The mode asked for is set before the frame is built, so only that mode's panels are made.
  const QString mode = _arg(QStringLiteral("smoke-mode"));
  if (!mode.isEmpty()) ed->_set_mode(mode);
  ed->start();
  if (open_timing_) open_timing_->shown(ed);
  if (!_arg(QStringLiteral("show-begin")).isEmpty()) ed->_show_begin();
  // Test switch: an edit made as typing into the title field would, for runs driven from outside.
  const QString title = _arg(QStringLiteral("test-edit-title"));
  if (!title.isEmpty()) title::apply_start_field(ed->model().doc, title::StartField::Title, title);
  const QString shot = _arg(QStringLiteral("shot"));
  if (!shot.isEmpty()) _take_smoke_shot(shot);
}

void Launcher::_edit_closed() {
  // Cleared now rather than when the object is destroyed, so _open_editor() accepts the next game
  // and closeEvent() no longer sees an editor.
  _editor = nullptr;
  _home->show();
  if (quit_after_editor_) {
    // The window's close waited for the editor; now it may go.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  _load_projects();
}

void Launcher::closeEvent(QCloseEvent* e) {
  // An editor with no unsaved changes and no work under way does not hold the window back.
  if (_editor && (_editor->model().doc.dirty() || _editor->model().busy)) {
    e->ignore();
    // Set before _close(), so a closed signal sent from within that call already finds it.
    quit_after_editor_ = true;
    _editor->_close();
    return;
  }
  QWidget::closeEvent(e);
}

void Launcher::open_url(const QUrl& url) {
  if (browser) browser->open(url);
}

void Launcher::_take_smoke_shot(const QString& path) {
  QTimer::singleShot(800, this, [this, path] {
    update();
    // One more trip through the event loop lets the next frame be painted first.
    QTimer::singleShot(0, this, [this, path] { write_smoke_shot(path); });
  });
}

void Launcher::write_smoke_shot(const QString& path) {
  const QImage img = grab().toImage();
  // An empty grab and a failed save both lead to exit code 1, so whoever drives the run can judge
  // it by the code alone.
  const bool ok = !img.isNull() && img.save(path, "PNG");
  if (!ok) std::fprintf(stderr, "game-launcher: cannot write the screenshot to %s\n", qPrintable(path));
  emit smokeShotTaken(ok);
  QCoreApplication::exit(ok ? 0 : 1);
}
