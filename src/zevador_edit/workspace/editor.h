#pragma once
// The editor: one game, one window-sized frame over the launcher, four modes.
#include "common/json_read.h"
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/create/avatar.h"
#include "zevador_edit/create/gen_state.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/shelf_state.h"
#include "zevador_edit/store/shop_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>

class EditorHost;
class MapView;
class QFrame;
class QHBoxLayout;
class QLabel;
class QNetworkAccessManager;
class QPainter;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class RecoveryStore;
class TextureCache;
struct Mode;

class Editor : public QWidget {
  Q_OBJECT
 public:
  explicit Editor(QWidget* parent = nullptr);
  ~Editor() override;

  /// Takes the account side, the game's id and the payload (made whole); call before start().
  /// The host outlives the editor; nullptr runs without an account.
  void setup(EditorHost* host, const QString& id, Json payload);
  /// Builds the frame, enters the current mode, starts the tick.
  void start();

  Document doc;
  /// Undo and redo of level edits; every step done, undone or redone marks the game changed.
  EditHistory history{doc, [this] { doc.touch(); }};
  CanvasState canvas;
  ShelfState shelf;
  GenState gen;
  ShopState shop;
  Inspector inspector;  ///< the bottom shelf's inspector, remade with the shelf
  Avatar avatar;        ///< the creator's choices, fresh for every editor
  std::unique_ptr<TextureCache> textures;
  /// The canvas widget, which the modes draw on; nullptr before start().
  MapView* map_view = nullptr;

  EditorHost* host() const { return host_; }
  /// The current mode's name: "start", "create", "build" or "buy".
  QString workspace_mode() const;
  /// BUILD and BUY, the modes with the tool rail and the bottom shelf.
  bool editing() const;

  /// Shows the regions of the current mode and rebuilds the frame.
  void _apply_mode();
  /// Switches to a mode by name; an unknown name leaves the editor as it is.
  void _set_mode(const QString& mode);
  /// Rebuilds the tool rail and the bottom shelf, then the status line and the selection bar.
  void _refresh_build_ui();
  /// Rebuilds the bottom shelf alone, leaving the status line as it is.
  void _rebuild_bottom();
  /// Writes the coin balance into the coin pill.
  void _refresh_coins();
  /// Rebuilds the side panel for the current mode.
  void _build_side();
  /// Writes the status line from the mode, tool, selection and dirty.
  void _refresh_status();
  /// Puts text on the status line as it stands, without the unsaved ending.
  void _set_status(const QString& text);
  /// Draws the canvas for the current mode, then the map label.
  void _draw_workspace(QPainter& p);
  /// The empty-canvas notice: a headline and a text in a box centred on the canvas.
  void _draw_empty(QPainter& p, const QString& headline, const QString& text);
  /// Pointer and key events over the canvas, for the current mode.
  void _map_input(QEvent* e);
  /// Something the canvas shows changed: place the selection bar and draw the canvas anew.
  void _redraw_canvas();
  /// Forgets every undo step, as when the levels they were made on have been replaced.
  void clear_history() { history.clear(); }

  /// Saves what changed (waiting for a save in flight first), then emits closed() and goes. A failed
  /// save keeps the editor open; a second press right after leaves without saving.
  void _close();
  /// PUT of the save body; ends when the answer came or the save refused to start (already busy).
  /// Outcome: dirty() and the status line.
  QCoro::Task<> _save(QString template_override = {});
  /// Opens the play test in the browser, saving first; the "LET'S BEGIN" prompt when nothing plays.
  QCoro::Task<> _play();
  /// Saves with the other view, reloads the payload and sets the editor up again.
  QCoro::Task<> _switch_template(QString next);
  void _show_begin();
  void _hide_begin();

  /// The manager of the editor's own requests (save, generation): they end when the editor does.
  QNetworkAccessManager* own_net();

  /// A save runs, from its token check to its answer.
  bool busy = false;
  /// The "LET'S BEGIN" prompt while shown.
  QWidget* modal_layer = nullptr;
  /// The save's limit on the whole request; tests shorten it.
  int save_timeout_ms = 30000;
  /// The status line's text.
  QString status_text() const;
  /// Unsaved work is kept here while the account is known; nullptr otherwise.
  RecoveryStore* recovery() const { return recovery_.get(); }

 signals:
  /// The editor is closing; it is deleted once the current event has been handled.
  void closed();
  /// A close found its save failed and stayed open.
  void stayed_open();
  /// A save ended, whatever its outcome (also one that refused to start).
  void save_ended();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  /// Key presses that no control consumed.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void build_top_bar();
  void _build_tab_row();
  void _update_map_label();
  void layout_regions();
  void tick();
  void follow_mode_clock();
  QCoro::Task<> close_flow();
  /// Sends the PUT; the HTTP status, 0 without an answer, -1 when it could not be started.
  QCoro::Task<int> put_body(QByteArray body);
  QCoro::Task<bool> reload_payload();
  void note_revision();

  EditorHost* host_ = nullptr;
  const Mode* mode_;
  QWidget* bg_ = nullptr;
  QTimer* tick_ = nullptr;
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

  QNetworkAccessManager* net_ = nullptr;  // the editor's own requests end with it
  bool closing_ = false;
  int64_t leave_armed_rev_ = -1;  // a failed closing save at this revision: the next press leaves
  int last_save_status_ = 0;
  int64_t noted_rev_ = 0;
  QString opening_status_;
  std::unique_ptr<RecoveryStore> recovery_;  // declared after doc: it may read doc while it goes
};
