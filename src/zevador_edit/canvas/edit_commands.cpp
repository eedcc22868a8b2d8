#include "zevador_edit/canvas/edit_commands.h"

#include "zevador_edit/canvas/selection.h"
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

MapEditCommand::MapEditCommand(Document& doc, Json map_id, MapChange change, EditKind kind, int gesture,
                               std::function<void()> changed)
    : QUndoCommand(label(kind)),
      doc_(doc),
      map_id_(std::move(map_id)),
      change_(std::move(change)),
      kind_(kind),
      gesture_(gesture),
      changed_(std::move(changed)) {}

Json* MapEditCommand::level() const {
  for (Json& m : doc_.maps())
    if (const Json* id = jr::at(m, "id"); id && canvas::same_id(*id, map_id_)) return &m;
  return nullptr;
}

void MapEditCommand::redo() {
  if (std::exchange(made_, false)) {
    if (changed_) changed_();
    return;
  }
  Json* m = level();
  if (m && redo_change(*m, change_) && changed_) changed_();
}

void MapEditCommand::undo() {
  Json* m = level();
  if (m && undo_change(*m, change_) && changed_) changed_();
}

int MapEditCommand::id() const {
  if (kind_ == EditKind::stroke) return 1;
  if (kind_ == EditKind::drag) return 2;
  return -1;
}

bool MapEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* o = dynamic_cast<const MapEditCommand*>(other);  // another kind of command may share the id
  if (!o || o->gesture_ != gesture_ || gesture_ == 0 || !canvas::same_id(o->map_id_, map_id_)) return false;
  change_.absorb(MapChange(o->change_));
  return true;
}

EditHistory::EditHistory(Document& doc, std::function<void()> changed) : doc_(doc), changed_(std::move(changed)) {}

void EditHistory::record(const Json& map_id, MapChange change, EditKind kind, int gesture) {
  if (change.empty()) return;
  stack_.push(new MapEditCommand(doc_, map_id, std::move(change), kind, gesture, changed_));
}
