#pragma once
// Undo and redo of level edits: one Qt undo command per edit, strokes and drags merged into one step.
#include "common/json_read.h"
#include "zevador_edit/canvas/map_change.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <functional>

class Document;

/// What an undo step is; strokes and drags of one press merge, the others stand alone.
enum class EditKind { stroke, drag, place, rotate, remove, duplicate, fill, rectangle, cut, paste, edit };

/// How a step reached its level: made by the edit itself before the push, undone or redone.
enum class StepWay { made, undone, redone };
/// Told the level a step was done, undone or redone on, and the step's change.
using StepDone = std::function<void(Json& level, const MapChange& change, StepWay way)>;

/// One edit of the level with a given key (Document::level_key), already made when pushed; undo and
/// redo find the level by its key among the document's maps each time, so a command outlives
/// selection and level changes and never acts on another level, whatever the levels' ids.
class MapEditCommand final : public QUndoCommand {
 public:
  MapEditCommand(Document& doc, uint64_t level_key, MapChange change, EditKind kind, int gesture, StepDone done);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;
  /// What the step holds (for inspection).
  const MapChange& change() const { return change_; }

 private:
  Document& doc_;
  uint64_t key_;
  MapChange change_;
  EditKind kind_;
  int gesture_;
  StepDone done_;
  bool made_ = true;  // the edit was made before the push: the push's redo only reports it
};

/// The level editor's undo history: the stack and the one callback run after every do, undo and
/// redo. Undoing or redoing back to where the game was clean makes it clean again.
class EditHistory {
 public:
  EditHistory(Document& doc, StepDone done);
  /// A new number for the gesture a press begins; the steps of one stroke or drag share it.
  int begin_gesture() { return ++gesture_; }
  /// Records an edit already made on the level with that key as an undo step; nothing for an
  /// empty change or a level without key.
  void record(uint64_t level_key, MapChange change, EditKind kind, int gesture = 0);
  void undo();
  void redo();
  /// Forgets every step (a new document replaced the levels they were made on).
  void clear();
  /// The game is clean now (opened or saved): this point of the history is where it is clean.
  void mark_clean();
  QUndoStack& stack() { return stack_; }

 private:
  void step_done(Json& level, const MapChange& change, StepWay way);
  void after_move();

  Document& doc_;
  StepDone done_;
  QUndoStack stack_;
  int gesture_ = 0;
  int64_t clean_revision_ = -1;  // the document's revision when it was last clean
  int64_t own_changes_ = 0;      // changes made by this history's steps since then
};
