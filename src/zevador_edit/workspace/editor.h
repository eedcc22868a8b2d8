#pragma once
// The editor: one game, one window-sized frame over the launcher, four modes.
#include "common/json_read.h"
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/create/avatar.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/shelf/inspector.h"
#include "zevador_edit/shelf/shelf_state.h"

#include <QWidget>

#include <memory>

class EditorHost;
class MapView;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPainter;
class QScrollArea;
class QTimer;
class QVBoxLayout;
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
  CanvasState canvas;
  ShelfState shelf;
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

  /// Closes unless there are unsaved changes: emits closed(), then the editor goes.
  void _close();
  void _save();
  void _play();
  void _switch_template(const QString& next);
  void _show_begin();
  void _hide_begin();

 signals:
  /// The editor is closing; it is deleted once the current event has been handled.
  void closed();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void build_top_bar();
  void _build_tab_row();
  void _update_map_label();
  void layout_regions();
  void tick();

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
};
