#pragma once
// The editor's model: one game's document, its undo history, each subsystem's state, the busy
// flags, the status text and what the inspector shows. It has no widgets: operations change it and
// say what changed through changed(); the frame listens and rebuilds what shows it.
#include "common/json_read.h"
#include "zevador_edit/canvas/canvas_state.h"
#include "zevador_edit/canvas/edit_commands.h"
#include "zevador_edit/create/avatar.h"
#include "zevador_edit/create/gen_state.h"
#include "zevador_edit/document/body_snapshot.h"
#include "zevador_edit/document/document.h"
#include "zevador_edit/model/aspects.h"
#include "zevador_edit/save/recovery_file.h"
#include "zevador_edit/shelf/inspector_state.h"
#include "zevador_edit/shelf/shelf_state.h"
#include "zevador_edit/store/shop_state.h"
#include "zevador_edit/title/preview_clock.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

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
  /// Undo and redo of level edits; every step done, undone or redone marks the game changed, and
  /// the canvas shows the level it changed.
  EditHistory history{doc, [this](Json& level, const MapChange& c, StepWay w) { history_step(level, c, w); }};
  CanvasState canvas;
  ShelfState shelf;
  InspectorState inspector;  ///< what the bottom shelf's inspector shows
  Avatar avatar;             ///< the creator's choices, fresh for every editor
  GenState gen;
  ShopState shop;
  title::PreviewClock title_clock;  ///< the START SCREEN preview's moment and what moves in it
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

  /// What the editor asks the creator over the whole frame, besides "LET'S BEGIN": a save refused
  /// because the game changed elsewhere, or recovered work whose game was saved since it began.
  enum class Question { none, conflict, recovery };
  Question question = Question::none;
  /// The conflict's stored revision, which keep mine saves over.
  int64_t conflict_revision = 0;
  /// The recovered work the recovery question is about.
  std::optional<recovery::Recovered> offered;
  /// A choice of the question is being carried out; its buttons wait.
  bool deciding = false;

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
  /// Takes a payload the service served as the whole game (the other side of a conflict), dropping
  /// the editor's own version, which the caller has kept in the version history.
  void replace(Json payload);
  /// Puts recovered work over the game as it is now and marks it changed, on the stored revision
  /// the editor has, so a save lands over the newer save.
  void take_recovered(const recovery::Recovered& rec);
  /// Asks a question over the frame, or none.
  void ask(Question q);

  /// Bytes the save body may still grow by (a short level is padded only within them), so every
  /// game that opened can still be saved.
  int64_t save_room();
  /// An edit made from revision rev_before grew the save body by growth bytes (nullopt: by an
  /// amount not counted).
  void body_grew(int64_t rev_before, std::optional<int64_t> growth);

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
  /// Puts text on the status line; it ends in "  ·  unsaved" whenever the game is changed.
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
  void history_step(Json& level, const MapChange& change, StepWay way);
  void compose_status();
  void keep_recovery(EditorHost* host, const QString& id);
  void prime_recovery();
  void prime_step(uint64_t round);

  EditorHost* host_ = nullptr;
  const ModeInfo* mode_;
  QString message_;  // the status line before its unsaved ending
  QString status_;
  QString opening_status_;
  QNetworkAccessManager* net_ = nullptr;  // the editor's own requests end with it
  int64_t noted_rev_ = 0;
  int64_t body_rev_ = -1, body_bytes_ = 0;  // the save body's size at a revision, once counted
  BodySnapshotter snapshots_;                // what the recovery writer has seen of the game
  std::shared_ptr<BodyTexts> texts_;         // the writer's texts of it, used on its thread
  uint64_t prime_round_ = 0;                 // a newer document ends an older one's priming
  std::unique_ptr<RecoveryStore> recovery_;  // declared after doc: it may read doc while it goes
};
