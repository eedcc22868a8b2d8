#pragma once
// The editor's model: one game's document, its undo history, each subsystem's state, the busy
// flags, the status text and what the inspector shows. It has no widgets: operations change it and
// say what changed through changed(); the frame listens and rebuilds what shows it.
#include "common/json_read.h"
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/create/avatar.h"
#include "zevador_edit/create/gen_state.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/model/aspects.h"
#include "zevador_edit/shelf/inspector_state.h"
#include "zevador_edit/shelf/shelf_state.h"
#include "zevador_edit/store/shop_state.h"

#include <QObject>
#include <QString>

#include <memory>

class EditorHost;
class QNetworkAccessManager;
class RecoveryStore;
class TextureCache;
struct ModeInfo;

class EditorModel final : public QObject {
  Q_OBJECT

 public:
  explicit EditorModel(QObject* parent = nullptr);
  ~EditorModel() override;

  /// Takes the account side, the game's id and the payload (made whole), with the unsaved work
  /// kept for it. The host outlives the model; nullptr runs without an account.
  void setup(EditorHost* host, const QString& id, Json payload);

  Document doc;
  /// Undo and redo of level edits; every step done, undone or redone marks the game changed.
  EditHistory history{doc, [this] { doc.touch(); }};
  CanvasState canvas;
  ShelfState shelf;
  InspectorState inspector;  ///< what the bottom shelf's inspector shows
  Avatar avatar;             ///< the creator's choices, fresh for every editor
  GenState gen;
  ShopState shop;
  std::unique_ptr<TextureCache> textures;

  /// A save runs, from its token check to its answer.
  bool busy = false;
  /// The "LET'S BEGIN" prompt is shown.
  bool begin_shown = false;
  /// The save's limit on the whole request; tests shorten it.
  int save_timeout_ms = 30000;
  /// The last save's HTTP status, 0 without an answer or a token.
  int last_save_status = 0;
  /// A close is under way; a second press meanwhile does nothing.
  bool closing = false;
  /// A failed closing save at this revision: the next press leaves without saving.
  int64_t leave_armed_rev = -1;

  /// Says what changed: the frame rebuilds each region that shows it, once, after the current event.
  void note(Aspects what);

  EditorHost* host() const { return host_; }
  /// The manager of the editor's own requests (save, generation): they end when the model does.
  QNetworkAccessManager* own_net();
  /// Unsaved work is kept here while the account is known; nullptr otherwise.
  RecoveryStore* recovery() const { return recovery_.get(); }
  /// The text the status line opens with after unsaved work was recovered; empty otherwise.
  const QString& opening_status() const { return opening_status_; }
  /// Takes the payload the service served again (the view switch), keeping edits newer than it.
  void reload(Json payload);

  const ModeInfo& mode() const { return *mode_; }
  /// The current mode's name: "start", "create", "build" or "buy".
  QString workspace_mode() const;
  /// BUILD and BUY, the modes with the tool rail and the bottom shelf.
  bool editing() const;
  /// Switches to a mode by name; an unknown name leaves the editor as it is.
  void _set_mode(const QString& name);
  /// Enters the current mode again: its own state, the status line, every region.
  void _apply_mode();

  /// The status line's text.
  const QString& status_text() const { return status_; }
  /// Puts text on the status line as it stands, without the unsaved ending.
  void _set_status(const QString& text);
  /// Writes the status line from the mode, tool, selection and dirty.
  void _refresh_status();

 signals:
  /// Something the frame shows changed.
  void changed(Aspects what);
  /// The editor is closing.
  void closed();
  /// A close found its save failed and stayed open.
  void stayed_open();
  /// A save ended, whatever its outcome (also one that refused to start).
  void save_ended();

 private:
  void note_revision();

  EditorHost* host_ = nullptr;
  const ModeInfo* mode_;
  QString status_;
  QString opening_status_;
  QNetworkAccessManager* net_ = nullptr;  // the editor's own requests end with it
  int64_t noted_rev_ = 0;
  std::unique_ptr<RecoveryStore> recovery_;  // declared after doc: it may read doc while it goes
};
