#pragma once
// The editor: one game, one window-sized frame over the launcher, four modes.
#include "common/json_read.h"
#include "zevador_edit/document/document.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>

class Launcher;
class MapView;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPainter;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TextureCache;

class Editor : public QWidget {
  Q_OBJECT
 public:
  explicit Editor(QWidget* parent = nullptr);
  ~Editor() override;

  /// Takes the launcher, the game's id and the payload (made whole); call before start().
  void setup(Launcher* launcher, const QString& id, Json payload);
  /// Builds the frame, enters the current mode, starts the tick.
  void start();

  // ---- state ----
  QPointer<Launcher> launcher;
  Document doc;
  bool busy = false;
  QString workspace_mode = QStringLiteral("start");
  int64_t coins = -1;
  Json tool = {{"mode", "move"}};
  Json sel = Json::object();
  int hover_cell = -1;
  QPointF cam{0, 0};
  double zoom = 0.8;
  bool snap_on = true, grid_on = true;
  bool _panning = false, _painting = false, _drag_sel = false;
  std::unique_ptr<TextureCache> textures;
  QString chip = QStringLiteral("all");
  Json shop_items = Json::array();
  QString shop_state, shop_tag, birth_year;
  bool shop_busy = false, shop_adult_ok = false;
  QString sell_price = QStringLiteral("40"), sell_tag = QStringLiteral("other");
  bool sell_adult = false;
  QString gen_prompt;
  bool gen_busy = false;
  int avatar_skin = 0, avatar_hair = 0, avatar_outfit = 0, avatar_style = 0;
  QString avatar_name = QStringLiteral("My hero"), avatar_role = QStringLiteral("player");

  // ---- frame ----
  MapView* map_view = nullptr;
  QScrollArea* sidebar_scroll = nullptr;
  QWidget* side_bg = nullptr;
  QVBoxLayout* side = nullptr;
  QFrame* rail_box = nullptr;
  QVBoxLayout* rail = nullptr;
  QFrame* bottom_box = nullptr;
  QVBoxLayout* bottom = nullptr;
  QFrame* top_bar = nullptr;
  QFrame* tab_holder = nullptr;
  QHBoxLayout* tab_row = nullptr;
  QLabel* status_lbl = nullptr;
  QLabel* map_lbl = nullptr;
  QLabel* coins_lbl = nullptr;
  QWidget* sel_bar = nullptr;
  QWidget* modal_layer = nullptr;

  // ---- modes and frame operations ----
  bool editing() const { return workspace_mode == u"build" || workspace_mode == u"buy"; }
  void _apply_mode();
  void _set_mode(const QString& mode);
  void _refresh_build_ui();
  void _build_side();
  void _build_tab_row();
  void _refresh_status();
  void _draw_workspace(QPainter& p);
  void _update_map_label();
  void _draw_empty(QPainter& p, const QString& headline, const QString& text);
  /// The status line's own text (the same label the tab row shows).
  void show_status(const QString& text);
  /// Marks the game changed.
  void mark_dirty() { doc.dirty = true; }

  // ---- hooks supplied by the other editor subsystems ----
  void _map_input(QEvent* e);
  void _build_sel_bar();
  void _refresh_sel_bar();
  void _position_sel_bar();
  void _build_rail();
  void _build_bottom();
  void _load_me();
  void _close();
  void _save();
  void _play();
  void _switch_template(const QString& next);
  void _show_begin();
  void _hide_begin();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void build_top_bar();
  void layout_regions();
  void tick();

  QWidget* bg_ = nullptr;
  QTimer* tick_ = nullptr;
};
