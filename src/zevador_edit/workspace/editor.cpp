#include "zevador_edit/workspace/editor.h"

#include "zevador_edit/canvas/sel_bar.h"
#include "zevador_edit/create/coins.h"
#include "zevador_edit/document/save_body.h"
#include "zevador_edit/save/recovery_store.h"
#include "zevador_edit/shelf/texture_cache.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor_host.h"
#include "zevador_edit/workspace/kit.h"
#include "zevador_edit/workspace/map_view.h"
#include "zevador_edit/workspace/mode_table.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kTopBar = 40, kTabRowBottom = 86, kSideW = 372, kRailW = 52, kShelfH = 212;

QFrame* flat_panel(QWidget* parent, const QString& name) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, kit::_flat(ec::BAR, ec::LINE, 0)));
  return f;
}
}  // namespace

Editor::Editor(QWidget* parent)
    : QWidget(parent),
      textures(std::make_unique<TextureCache>(doc, nullptr, TextureCache::Decoding::InBackground)),
      mode_(&workspace_modes().front()) {
  // Fetched art shows as soon as it lands, also while the frame clock stands still.
  connect(textures.get(), &TextureCache::arrived, this, [this] {
    if (map_view) map_view->update();
  });
  connect(textures.get(), &TextureCache::too_heavy, this, [this](const QString& key) { _set_status(heavy_art_notice(key)); });
  doc.on_touch([this] { note_revision(); });
}
Editor::~Editor() = default;

void Editor::setup(EditorHost* host, const QString& id, Json payload) {
  host_ = host;
  const QString account = host ? host->account_email() : QString();
  std::optional<recovery::Recovered> kept;
  if (!account.isEmpty()) {
    recovery_ = std::make_unique<RecoveryStore>(account, id);
    kept = recovery_->load();
  }
  if (kept) payload = recovery::apply_recovered(std::move(payload), *kept);
  doc.setup(id, std::move(payload));
  history.clear();
  canvas.last_tile = doc.default_tile.toStdString();
  if (kept) {
    // Work the service never confirmed is still unsaved, and stays kept until a save lands.
    doc.touch();
    opening_status_ = recovery::recovered_status(kept->written);
  }
  noted_rev_ = kept ? -1 : doc.revision();
}

void Editor::start() {
  setAttribute(Qt::WA_NoMousePropagation);
  bg_ = new QWidget(this);
  bg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  bg_->setAutoFillBackground(true);
  QPalette pal = bg_->palette();
  pal.setColor(QPalette::Window, ec::BG);
  bg_->setPalette(pal);

  map_view = new MapView(this, this);
  _build_sel_bar(*this, map_view);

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
  auto* side_w = new QWidget;
  side_w->setAttribute(Qt::WA_TranslucentBackground);
  side_w->setMinimumWidth(356);
  side = new QVBoxLayout(side_w);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(8);
  side->setAlignment(Qt::AlignTop);
  sidebar_scroll->setWidget(side_w);
  sidebar_scroll->viewport()->setAutoFillBackground(false);

  rail_box = flat_panel(this, QStringLiteral("toolRail"));
  rail = new QVBoxLayout(rail_box);
  rail->setSpacing(5);
  bottom_box = flat_panel(this, QStringLiteral("bottomShelf"));
  bottom = new QVBoxLayout(bottom_box);
  bottom->setContentsMargins(12, 8, 12, 8);
  bottom->setSpacing(7);

  build_top_bar();
  tab_holder = flat_panel(this, QStringLiteral("tabRow"));
  tab_row = new QHBoxLayout(tab_holder);
  tab_row->setContentsMargins(10, 0, 10, 0);
  tab_row->setSpacing(6);

  // Children made after the editor is shown stay hidden until shown themselves.
  for (QWidget* w : {bg_, static_cast<QWidget*>(map_view), static_cast<QWidget*>(top_bar), static_cast<QWidget*>(tab_holder)})
    w->show();
  tick_ = new QTimer(this);
  tick_->setInterval(16);
  connect(tick_, &QTimer::timeout, this, &Editor::tick);
  layout_regions();
  _apply_mode();
  _load_me(*this);
  auto* save_key = new QShortcut(QKeySequence::Save, this);
  save_key->setContext(Qt::WindowShortcut);
  connect(save_key, &QShortcut::activated, this, [this] { _save(); });
  if (!opening_status_.isEmpty()) _set_status(opening_status_);
  map_view->setFocus();
  map_view->update();
}

void Editor::tick() { _redraw_canvas(); }

// The clock runs only for the modes whose canvas moves by itself (the title preview); the level
// canvas is drawn when something it shows changes, so an idle editor costs nothing.
void Editor::follow_mode_clock() {
  if (!tick_) return;
  if (!editing() && !tick_->isActive())
    tick_->start();
  else if (editing() && tick_->isActive())
    tick_->stop();
}

void Editor::_redraw_canvas() {
  if (!map_view) return;
  _position_sel_bar(*this);
  map_view->update();
}

void Editor::keyPressEvent(QKeyEvent* e) {
  e->ignore();  // the mode's hook accepts the keys it acts on
  _map_input(e);
  if (!e->isAccepted()) QWidget::keyPressEvent(e);
}

void Editor::note_revision() {
  // Every change passes Document::touch(), which calls this: the store writes at most every 2 s.
  if (!recovery_ || noted_rev_ == doc.revision()) return;
  noted_rev_ = doc.revision();
  if (doc.dirty()) recovery_->note_change([this] { return save_body(doc); });
}

void Editor::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layout_regions();
  _redraw_canvas();  // the bar keeps inside the canvas's new edges
}

void Editor::layout_regions() {
  if (!map_view) return;
  const int W = width(), H = height();
  bg_->setGeometry(0, 0, W, H);
  if (modal_layer) modal_layer->setGeometry(0, 0, W, H);
  top_bar->setGeometry(0, 0, W, kTopBar);
  tab_holder->setGeometry(0, kTopBar, W, kTabRowBottom - kTopBar);
  side_bg->setGeometry(0, kTabRowBottom, kSideW, H - kTabRowBottom);
  sidebar_scroll->setGeometry(0, kTabRowBottom, kSideW, H - kTabRowBottom);
  rail_box->setGeometry(0, kTabRowBottom, kRailW, H - kShelfH - kTabRowBottom);
  bottom_box->setGeometry(0, H - kShelfH, W, kShelfH);
  if (editing())
    map_view->setGeometry(kRailW, kTabRowBottom, W - kRailW, H - kShelfH - kTabRowBottom);
  else
    map_view->setGeometry(kSideW, kTabRowBottom, W - kSideW, H - kTabRowBottom);
}
