#include "zevador_edit/workspace/editor.h"

#include "common/uid.h"
#include "zevador_edit/canvas/rail.h"
#include "zevador_edit/canvas/sel_bar.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/create/coins.h"
#include "zevador_edit/create/gen_coins.h"
#include "zevador_edit/model/mode_info.h"
#include "zevador_edit/shelf/bottom.h"
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/person_panel.h"
#include "zevador_edit/workspace/close.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/flat_panel.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/map_view.h"
#include "zevador_edit/workspace/modes.h"
#include "zevador_edit/workspace/play.h"
#include "zevador_edit/workspace/region_slot.h"
#include "zevador_edit/workspace/save.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr int kTopBar = 40, kTabRowBottom = 86, kSideW = 372, kRailW = 52, kShelfH = 212;

QFrame* flat_panel(QWidget* parent, const QString& name) { return new workspace::FlatPanel(parent, name, ec::BAR, ec::LINE); }

// A transparent container for one region's content with its own layout.
template <class Layout>
QWidget* holder_of(Layout*& layout) {
  auto* w = new QWidget;
  w->setAttribute(Qt::WA_TranslucentBackground);
  layout = new Layout(w);
  return w;
}

// What the canvas draws or places: everything it shows but the texts and the pill.
constexpr Aspects kCanvasShows = Aspect::Mode | Aspect::Tool | Aspect::Selection | Aspect::Level | Aspect::Shelf |
                                 Aspect::Side | Aspect::View | Aspect::Template;
// What only rewrites a text in place, lays the prompt over the frame or draws the canvas: no
// region is rebuilt for it.
constexpr Aspects kInPlace = Aspect::Status | Aspect::Coins | Aspect::Preview | Aspect::Prompt | Aspect::View;
}  // namespace

Editor::Editor(QWidget* parent) : QWidget(parent) {
  connect(&model_, &EditorModel::changed, this, &Editor::changed);
  connect(&model_, &EditorModel::stayed_open, this, &Editor::stayed_open);
  connect(&model_, &EditorModel::closed, this, [this] {
    emit closed();
    hide();
    deleteLater();
  });
}

Editor::~Editor() = default;

void Editor::setup(EditorHost* host, const QString& id, Json payload) { model_.setup(host, id, std::move(payload)); }

void Editor::_close() { workspace::_close(model_); }
void Editor::_show_begin() { workspace::_show_begin(model_); }

void Editor::start() {
  setAttribute(Qt::WA_NoMousePropagation);
  bg_ = new QWidget(this);
  bg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  bg_->setAutoFillBackground(true);
  QPalette pal = bg_->palette();
  pal.setColor(QPalette::Window, ec::BG);
  bg_->setPalette(pal);

  map_view = new MapView(this, [this](QPainter& p) { _draw_workspace(p); }, [this](QEvent* e) { _map_input(e); });
  sel_bar_ = canvas::_build_sel_bar(map_view);
  build_regions();
  build_top_bar();

  // Children made after the editor is shown stay hidden until shown themselves.
  for (QWidget* w : {bg_, static_cast<QWidget*>(map_view), static_cast<QWidget*>(top_bar), static_cast<QWidget*>(tab_holder)})
    w->show();
  tick_ = new QTimer(this);
  tick_->setInterval(16);
  connect(tick_, &QTimer::timeout, this, &Editor::on_tick);
  watch_window();
  layout_regions();
  built_ = true;
  model_._apply_mode();
  if (!model_.opening_status().isEmpty()) model_._set_status(model_.opening_status());
  flush();  // the first frame is built at once
  show_prompt(model_.begin_shown);
  show_question();
  create::_load_me(model_);
  auto* save_key = new QShortcut(QKeySequence::Save, this);
  save_key->setContext(Qt::WindowShortcut);
  connect(save_key, &QShortcut::activated, this, [this] { workspace::_save(model_); });
  map_view->setFocus();
  map_view->update();
}

void Editor::build_regions() {
  side_bg = new QWidget(this);
  side_bg->setAutoFillBackground(true);
  QPalette sp = side_bg->palette();
  sp.setColor(QPalette::Window, ec::CARD);
  side_bg->setPalette(sp);
  sidebar_scroll = new QScrollArea(this);
  sidebar_scroll->setObjectName(QStringLiteral("sidePanel"));
  sidebar_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sidebar_scroll->setWidgetResizable(true);
  sidebar_scroll->setFrameShape(QFrame::NoFrame);
  sidebar_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  QVBoxLayout* side = nullptr;
  QWidget* side_w = holder_of(side);
  side_w->setMinimumWidth(356);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(8);
  side->setAlignment(Qt::AlignTop);
  sidebar_scroll->setWidget(side_w);
  sidebar_scroll->viewport()->setAutoFillBackground(false);
  slots_[size_t(Region::Side)] = std::make_unique<workspace::RegionSlot>(side, map_view, 0, sidebar_scroll);

  rail_box = flat_panel(this, QStringLiteral("toolRail"));
  auto* rail = new QVBoxLayout(rail_box);
  rail->setContentsMargins(0, 0, 0, 0);
  slots_[size_t(Region::Rail)] = std::make_unique<workspace::RegionSlot>(rail, map_view, 1);

  bottom_box = flat_panel(this, QStringLiteral("bottomShelf"));
  auto* bottom = new QVBoxLayout(bottom_box);
  bottom->setContentsMargins(12, 8, 12, 8);
  bottom->setSpacing(7);
  slots_[size_t(Region::Chips)] = std::make_unique<workspace::RegionSlot>(bottom, map_view);
  auto* body = new QHBoxLayout;
  body->setSpacing(12);
  bottom->addLayout(body, 1);
  slots_[size_t(Region::Lead)] = std::make_unique<workspace::RegionSlot>(body, map_view);
  slots_[size_t(Region::Cards)] = std::make_unique<workspace::RegionSlot>(body, map_view, 1);
  body->addWidget(kit::_vline());
  slots_[size_t(Region::Inspector)] = std::make_unique<workspace::RegionSlot>(body, map_view);

  tab_holder = flat_panel(this, QStringLiteral("tabRow"));
  auto* tabs = new QHBoxLayout(tab_holder);
  tabs->setContentsMargins(0, 0, 0, 0);
  slots_[size_t(Region::TabRow)] = std::make_unique<workspace::RegionSlot>(tabs, map_view, 1);
}

void Editor::changed(Aspects what) {
  if (!built_) {
    pending_ |= what;
    return;
  }
  if (what & Aspect::Status && status_lbl) status_lbl->setText(model_.status_text());
  if (what & Aspect::Status && question_note_) question_note_->setText(model_.status_text());
  if (what & Aspect::Coins && coins_lbl) coins_lbl->setText(coin_pill_text(model_.gen.coins));
  if (what & Aspect::Preview) shelf::show_texts(slots_[size_t(Region::Inspector)]->content(), model_.inspector);
  if (what & Aspect::Prompt) {
    show_prompt(model_.begin_shown);
    show_question();
  }
  if (what & kCanvasShows) redraw_canvas();
  if (what & (Aspect::Side | Aspect::View)) follow_mode_clock();  // another look may move, or stand still
  if (!(what & ~kInPlace)) return;
  pending_ |= what;
  if (std::exchange(flush_posted_, true)) return;
  // After the event that made the change: however many changes it made, each region is built once.
  QMetaObject::invokeMethod(this, &Editor::flush, Qt::QueuedConnection);
}

void Editor::flush() {
  flush_posted_ = false;
  const Aspects a = std::exchange(pending_, {});
  if (!built_) return;
  if (a & Aspect::Mode) show_mode_regions();
  if (a & (Aspect::Mode | Aspect::Template)) rebuild(Region::TabRow);
  if (model_.editing()) {
    // Another tool or toggle only moves the rail's marks.
    if (a & Aspect::Mode) rebuild(Region::Rail);
    else if (a & Aspect::Tool) canvas::_mark_rail(model_, slots_[size_t(Region::Rail)]->content());
    // The chips are the same in every shelf of a mode: another chip only moves their mark.
    if (a & Aspect::Mode) rebuild(Region::Chips);
    else if (a & (Aspect::Shelf | Aspect::Chip)) shelf::_mark_chips(model_, slots_[size_t(Region::Chips)]->content());
    // Another chip keeps the lead column when it calls for the same columns.
    QWidget* lead = slots_[size_t(Region::Lead)]->content();
    if (a & (Aspect::Mode | Aspect::Shelf) || (a & Aspect::Chip && shelf::lead_stale(model_, lead))) rebuild(Region::Lead);
    // The armed tool shows on the cards only as their active marks: the cards stay.
    else if (a & Aspect::Tool) shelf::_mark_held(model_, lead);
    if (a & (Aspect::Mode | Aspect::Shelf | Aspect::Chip)) rebuild(Region::Cards);
    else if (a & Aspect::Tool) shelf::_mark_held(model_, slots_[size_t(Region::Cards)]->content());
    // Another card's texts are written in place; actions and a person's fields are built with it.
    QWidget* inspector = slots_[size_t(Region::Inspector)]->content();
    const bool person_stale =
        a & (Aspect::Selection | Aspect::Level | Aspect::Inspector) && shelf::person_panel_stale(inspector, model_);
    if (a & Aspect::Mode || person_stale || (a & Aspect::Inspector && !shelf::show_in_place(inspector, model_.inspector)))
      rebuild(Region::Inspector);
  } else if (a & (Aspect::Mode | Aspect::Side)) {
    rebuild(Region::Side);
  }
  if (a & (Aspect::Mode | Aspect::Selection | Aspect::Level | Aspect::Tool)) rebuild(Region::SelBar);
  if (a & (Aspect::Mode | Aspect::Tool)) map_view->setCursor(canvas::tool_for(model_.canvas.tool).cursor());
  // A change the canvas does not show (a chip, the inspector's choice) leaves it as it was drawn.
  if (a & kCanvasShows) redraw_canvas();
}

QWidget* Editor::region_content(Region region) {
  switch (region) {
    case Region::TabRow: return tab_row_content();
    case Region::Rail: {
      QVBoxLayout* column = nullptr;
      QWidget* w = holder_of(column);
      canvas::_build_rail(model_, column);
      return w;
    }
    case Region::Side: {
      QVBoxLayout* column = nullptr;
      QWidget* w = holder_of(column);
      column->setContentsMargins(14, 14, 14, 24);
      column->setSpacing(9);
      if (auto side = hooks_for(model_.mode()).side) side(model_, column);
      return w;
    }
    case Region::Chips: return shelf::_chips_row(model_);
    case Region::Lead: return shelf::_body_lead(model_);
    case Region::Cards: return shelf::_cards_row(model_);
    case Region::Inspector: return shelf::_build_inspector(model_);
    case Region::SelBar: break;
  }
  return nullptr;
}

void Editor::rebuild(Region region) {
  if (region == Region::SelBar) {
    canvas::_refresh_sel_bar(model_, sel_bar_, QSizeF(map_view->size()));
  } else {
    slots_[size_t(region)]->replace(region_content(region));
    if (region == Region::TabRow) {
      // The status line is made anew with the tab row; it shows the model's text at once.
      status_lbl = slots_[size_t(region)]->content()->findChild<QLabel*>(QStringLiteral("statusLine"));
      if (status_lbl) status_lbl->setText(model_.status_text());
    }
  }
  emit rebuilt(region);
}

void Editor::show_mode_regions() {
  const bool edit = model_.editing();
  side_bg->setVisible(!edit);
  sidebar_scroll->setVisible(!edit);
  rail_box->setVisible(edit);
  bottom_box->setVisible(edit);
  layout_regions();
  follow_mode_clock();
}

// The clock runs only for a mode whose canvas moves by itself (the title preview), and only while
// the window is on screen; every other canvas is drawn when something it shows changes, so an idle
// editor costs nothing.
void Editor::follow_mode_clock() {
  if (!tick_) return;
  const ModeHooks& hooks = hooks_for(model_.mode());
  const bool run = hooks.tick && hooks.moves && on_screen() && hooks.moves(model_, QSizeF(map_view->size()));
  if (run && !tick_->isActive()) {
    tick_->start();
    on_tick();  // the first frame after a pause shows the present moment
  } else if (!run && tick_->isActive()) {
    tick_->stop();
  }
}

bool Editor::on_screen() const {
  const QWidget* top = window();
  if (!isVisible() || top->isMinimized()) return false;
  const QWindow* handle = top->windowHandle();
  return !handle || handle->isExposed();
}

// Minimizing, hiding or uncovering the window reaches the window and its platform window rather
// than the editor: the editor, its window and the platform window are watched (installing a filter
// again only moves it to the front).
void Editor::watch_window() {
  installEventFilter(this);
  QWidget* top = window();
  top->installEventFilter(this);
  if (QWindow* handle = top->windowHandle()) handle->installEventFilter(this);
}

bool Editor::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
      // After the event: the window's state and exposure are settled by then.
      QMetaObject::invokeMethod(this, [this] {
        watch_window();
        follow_mode_clock();
      }, Qt::QueuedConnection);
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, e);
}

// One turn of the clock repaints only where the moving picture changed; the rest of the canvas
// stays as it was drawn.
void Editor::on_tick() {
  auto tick = hooks_for(model_.mode()).tick;
  if (!tick || !map_view) return;
  const QRegion changed = tick(model_, QSizeF(map_view->size()), double(ms_since_start()) / 1000.0);
  if (!changed.isEmpty()) map_view->update(changed);
}

void Editor::redraw_canvas() {
  if (!map_view) return;
  canvas::_position_sel_bar(model_, sel_bar_, QSizeF(map_view->size()));
  map_view->update();
}

void Editor::_draw_workspace(QPainter& p) {
  if (auto draw = hooks_for(model_.mode()).draw) draw(model_, p, QSizeF(map_view->size()));
  update_map_label();
}

void Editor::_map_input(QEvent* e) {
  if (auto input = hooks_for(model_.mode()).input) input(model_, e, QSizeF(map_view->size()));
}

void Editor::keyPressEvent(QKeyEvent* e) {
  e->ignore();  // the mode's hook accepts the keys it acts on
  if (map_view) _map_input(e);
  if (!e->isAccepted()) QWidget::keyPressEvent(e);
}

void Editor::update_map_label() {
  if (!map_lbl) return;
  const Document& doc = model_.doc;
  const QString level = doc._has_map() ? jr::text(doc._map(), "name") : QStringLiteral("No level yet");
  const QString text = jr::text(doc.def, "title", QStringLiteral("My game")) + QStringLiteral(" · ") + level +
                       QStringLiteral(" · ") + doc._style_name();
  if (map_lbl->text() != text) map_lbl->setText(text);
}

void Editor::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layout_regions();
  redraw_canvas();  // the bar keeps inside the canvas's new edges
}

void Editor::layout_regions() {
  if (!map_view) return;
  const int W = width(), H = height();
  bg_->setGeometry(0, 0, W, H);
  if (modal_layer) modal_layer->setGeometry(0, 0, W, H);
  if (question_layer) question_layer->setGeometry(0, 0, W, H);
  top_bar->setGeometry(0, 0, W, kTopBar);
  tab_holder->setGeometry(0, kTopBar, W, kTabRowBottom - kTopBar);
  side_bg->setGeometry(0, kTabRowBottom, kSideW, H - kTabRowBottom);
  sidebar_scroll->setGeometry(0, kTabRowBottom, kSideW, H - kTabRowBottom);
  rail_box->setGeometry(0, kTabRowBottom, kRailW, H - kShelfH - kTabRowBottom);
  bottom_box->setGeometry(0, H - kShelfH, W, kShelfH);
  if (model_.editing())
    map_view->setGeometry(kRailW, kTabRowBottom, W - kRailW, H - kShelfH - kTabRowBottom);
  else
    map_view->setGeometry(kSideW, kTabRowBottom, W - kSideW, H - kTabRowBottom);
}
