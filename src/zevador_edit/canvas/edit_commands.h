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

/// One edit of the level with a given id, already made when pushed; undo and redo find the level by id
/// among the document's maps each time, so a command outlives selection and level changes.
class MapEditCommand final : public QUndoCommand {
 public:
  MapEditCommand(Document& doc, Json map_id, MapChange change, EditKind kind, int gesture,
                 std::function<void()> changed);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;
  /// What the step holds (for inspection).
  const MapChange& change() const { return change_; }

 private:
  Json* level() const;
  Document& doc_;
  Json map_id_;
  MapChange change_;
  EditKind kind_;
  int gesture_;
  std::function<void()> changed_;
  bool made_ = true;  // the edit was made before the push: the push's redo only reports it
};

/// The level editor's undo history: the stack and the one callback run after every do, undo and redo.
class EditHistory {
 public:
  EditHistory(Document& doc, std::function<void()> changed);
  /// A new number for the gesture a press begins; the steps of one stroke or drag share it.
  int begin_gesture() { return ++gesture_; }
  /// Records an edit already made on the level map_id as an undo step; nothing for an empty change.
  void record(const Json& map_id, MapChange change, EditKind kind, int gesture = 0);
  void undo() { stack_.undo(); }
  void redo() { stack_.redo(); }
  /// Forgets every step (a new document replaced the levels they were made on).
  void clear() { stack_.clear(); }
  QUndoStack& stack() { return stack_; }

 private:
  Document& doc_;
  std::function<void()> changed_;
  QUndoStack stack_;
  int gesture_ = 0;
};
