#pragma once
// The editor's frame: one game's model, shown in a window-sized frame over the launcher in four modes.
// It listens to the model and rebuilds each region that shows what changed, once per turn of the
// event loop; no operation rebuilds anything itself.
#include "common/json_read.h"
#include "zevador_edit/model/editor_model.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class EditorHost;
class MapView;
class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace workspace {
class RegionSlot;
}

class Editor : public QWidget {
  Q_OBJECT

 public:
  /// The parts of the frame that a change rebuilds whole.
  enum class Region { TabRow, Rail, Side, Chips, Lead, Cards, Inspector, SelBar };
  static constexpr int kRegions = 8;

  explicit Editor(QWidget* parent = nullptr);
  ~Editor() override;

  /// Takes the account side, the game's id and the payload (made whole); call before start().
  /// The host outlives the editor; nullptr runs without an account.
  void setup(EditorHost* host, const QString& id, Json payload);
  /// Builds the frame, enters the current mode, asks for the coin balance.
  void start();

  EditorModel& model() { return model_; }
  const EditorModel& model() const { return model_; }

  /// Switches to a mode by name (the launcher's --smoke-mode and the tests).
  void _set_mode(const QString& mode) { model_._set_mode(mode); }
  /// Closes the editor: saves what changed first.
  void _close();
  /// Shows the "LET'S BEGIN" prompt.
  void _show_begin();

  /// The canvas widget, which the modes draw on; nullptr before start().
  MapView* map_view = nullptr;
  /// The "LET'S BEGIN" prompt while shown.
  QWidget* modal_layer = nullptr;
  /// The question over the frame (a conflict, recovered work) while one is asked.
  QWidget* question_layer = nullptr;

 signals:
  /// The editor is closing; it is deleted once the current event has been handled.
  void closed();
  /// A close found its save failed and stayed open.
  void stayed_open();
  /// A region was rebuilt from the model.
  void rebuilt(Editor::Region region);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  /// Key presses that no control consumed.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  /// Draws the canvas for the current mode, then the map label.
  void _draw_workspace(QPainter& p);
  /// Pointer and key events over the canvas, for the current mode.
  void _map_input(QEvent* e);
  void changed(Aspects what);
  void flush();
  void rebuild(Region region);
  QWidget* region_content(Region region);
  void build_regions();
  void build_top_bar();
  QWidget* tab_row_content();
  void show_mode_regions();
  void show_prompt(bool shown);
  void show_question();
  void layout_regions();
  void redraw_canvas();
  void follow_mode_clock();
  bool on_screen() const;
  void watch_window();
  void on_tick();
  void update_map_label();

  EditorModel model_;
  Aspects pending_;
  bool flush_posted_ = false;
  bool built_ = false;
  QWidget* bg_ = nullptr;
  QFrame* sel_bar_ = nullptr;
  QTimer* tick_ = nullptr;
  QScrollArea* sidebar_scroll = nullptr;
  QWidget* side_bg = nullptr;
  QFrame* rail_box = nullptr;
  QFrame* bottom_box = nullptr;
  QFrame* top_bar = nullptr;
  QFrame* tab_holder = nullptr;
  QPointer<QLabel> status_lbl;
  QPointer<QLabel> question_note_;
  QLabel* map_lbl = nullptr;
  QLabel* coins_lbl = nullptr;
  std::array<std::unique_ptr<workspace::RegionSlot>, kRegions> slots_;
};
