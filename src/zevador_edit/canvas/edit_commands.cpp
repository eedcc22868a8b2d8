/*
 * Keeps edits that were already made as commands on a Qt undo stack and replays their changes
 * backward or forward. record pushes a command, which looks its level up by key at each step and
 * reports a successful step through step_done. That passes the step to the owner's callback and
 * counts it. After an undo or redo, after_move compares the count with the document's revision to
 * decide whether the game is back in its clean state.
 */
#include "zevador_edit/canvas/edit_commands.h"

#include "zevador_edit/document/document.h"

namespace {
QString label(EditKind k) {
  switch (k) {
    case EditKind::stroke: return QStringLiteral("Paint");
    case EditKind::drag: return QStringLiteral("Move");
    case EditKind::place: return QStringLiteral("Place");
    case EditKind::rotate: return QStringLiteral("Rotate");
    case EditKind::remove: return QStringLiteral("Delete");
    case EditKind::duplicate: return QStringLiteral("Duplicate");
    case EditKind::fill: return QStringLiteral("Fill");
    case EditKind::rectangle: return QStringLiteral("Rectangle");
    case EditKind::cut: return QStringLiteral("Cut");
    case EditKind::paste: return QStringLiteral("Paste");
    case EditKind::edit: return QStringLiteral("Edit");
  }
  return {};
}
}  // namespace

MapEditCommand::MapEditCommand(Document& doc, uint64_t level_key, MapChange change, EditKind kind, int gesture,
                               StepDone done)
    : QUndoCommand(label(kind)),
      doc_(doc),
      key_(level_key),
      change_(std::move(change)),
      kind_(kind),
      gesture_(gesture),
      done_(std::move(done)) {}

void MapEditCommand::redo() {
  Json* m = doc_.level_by_key(key_);
  // QUndoStack::push calls redo at once; replaying the change there would apply the edit twice, so
  // the first call only reports it.
  if (std::exchange(made_, false)) {
    if (m && done_) done_(*m, change_, StepWay::made);
    return;
  }
  if (m && redo_change(*m, change_) && done_) done_(*m, change_, StepWay::redone);
}

void MapEditCommand::undo() {
  Json* m = doc_.level_by_key(key_);
  if (m && undo_change(*m, change_) && done_) done_(*m, change_, StepWay::undone);
}

// Qt tries to merge only commands whose ids are equal and not -1, so a stroke never joins a drag.
int MapEditCommand::id() const {
  if (kind_ == EditKind::stroke) return 1;
  if (kind_ == EditKind::drag) return 2;
  return -1;
}

bool MapEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* o = dynamic_cast<const MapEditCommand*>(other);  // another kind of command may share the id
  // Gesture 0 is the default in record, so steps without a gesture stay separate even when kind
  // and level match.
  if (!o || o->gesture_ != gesture_ || gesture_ == 0 || o->key_ != key_) return false;
  change_.absorb(MapChange(o->change_));
  return true;
}

EditHistory::EditHistory(Document& doc, StepDone done) : doc_(doc), done_(std::move(done)) {}

void EditHistory::record(uint64_t level_key, MapChange change, EditKind kind, int gesture) {
  if (change.empty() || !level_key) return;
  stack_.push(new MapEditCommand(doc_, level_key, std::move(change), kind, gesture,
                                 [this](Json& l, const MapChange& c, StepWay w) { step_done(l, c, w); }));
}

void EditHistory::step_done(Json& level, const MapChange& change, StepWay way) {
  if (done_) done_(level, change, way);
  ++own_changes_;
}

void EditHistory::undo() {
  stack_.undo();
  after_move();
}

void EditHistory::redo() {
  stack_.redo();
  after_move();
}

// With a clean revision of 40, an edit and its undo make 2 own changes: revision 42 matches and
// the game becomes clean, while 43 shows a change from outside this history and the game stays
// dirty.
void EditHistory::after_move() {
  // Back at the clean point with nothing else changed since: every step after it was taken back.
  if (doc_.dirty() && stack_.isClean() && clean_revision_ >= 0 && doc_.revision() - clean_revision_ == own_changes_)
    doc_.set_clean();
}

void EditHistory::clear() {
  stack_.clear();
  mark_clean();
  // At -1 after_move cannot declare the game clean until mark_clean runs again.
  if (doc_.dirty()) clean_revision_ = -1;  // the replaced document's work is not this point
}

void EditHistory::mark_clean() {
  stack_.setClean();
  clean_revision_ = doc_.revision();
  own_changes_ = 0;
}
