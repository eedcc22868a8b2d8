/*
 * Carries a rectangle of the level to the system clipboard and back. Copy and cut turn
 * m.canvas.region into a JSON clip. Pasting has two stages: _paste only reads the clip into
 * m.canvas.clip and arms the paste tool, and the level changes later, when _paste_at places that
 * clip at a pick. Cutting and placing go through run_edit for undo, then after_edit; the result is
 * reported last, because after_edit refreshes the status line.
 */
#include "zevador_edit/canvas/canvas_clipboard.h"

#include "zevador_edit/canvas/canvas_area.h"
#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_run.h"
#include "zevador_edit/canvas/edits_area.h"
#include "zevador_edit/canvas/region_clip.h"
#include "zevador_edit/canvas/selection.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace canvas {
namespace {
// A paste selects what it placed, so it can be dragged into place at once; a huge one selects nothing.
constexpr size_t kMaxPasteSelection = 4096;

QString size_text(const Json& clip) {
  return QStringLiteral("%1 × %2").arg(jr::whole(clip, "w", 0)).arg(jr::whole(clip, "h", 0));
}

// An empty object stands for "nothing to copy", whether the level or the marked region is missing;
// _copy and _cut both test for it with empty().
Json marked_region(EditorModel& m) {
  if (!m.doc._has_map() || m.canvas.region.empty()) return Json::object();
  return edits::copy_region(m.doc._map(), m.canvas.region, m.doc.default_tile.toStdString());
}

void put_on_clipboard(const Json& clip) {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(edits::REGION_MIME), edits::clip_text(clip));
  // The clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

QString pasted_text(const edits::Pasted& p, const Json& clip) {
  // With 12 cells placed and 4 outside, this reads "Pasted 12 of 16 cells; 4 beyond the level's
  // edge were left out". That form has no full stop yet: the next step adds it, with or without
  // the things lost.
  QString text = p.cells_out == 0 ? QStringLiteral("Pasted %1 cells.").arg(size_text(clip))
                                  : QStringLiteral("Pasted %1 of %2 cells; %3 beyond the level's edge were left out")
                                        .arg(p.cells)
                                        .arg(p.cells + p.cells_out)
                                        .arg(p.cells_out);
  if (p.cells_out > 0)
    text += p.things_out == 0 ? QStringLiteral(".") : QStringLiteral(", with %1 things on them.").arg(p.things_out);
  if (p.heroes_turned > 0) text += QStringLiteral(" The level has its hero: the pasted one came as a person.");
  return text;
}
}  // namespace

QPoint paste_origin(const Json& clip, int x, int y) {
  // Integer division puts the middle of an even size on the left or upper of its two central
  // cells. For x = 10, a width of 5 starts at 8 and covers 8 to 12; a width of 4 starts at 9 and
  // covers 9 to 12. A clip without a size counts as one cell.
  return {x - int(jr::whole(clip, "w", 1) - 1) / 2, y - int(jr::whole(clip, "h", 1) - 1) / 2};
}

bool _copy(EditorModel& m) {
  const Json clip = marked_region(m);
  if (clip.empty()) {
    say(m, QStringLiteral("Mark a region to copy first: M, then drag over the cells."));
    return false;
  }
  put_on_clipboard(clip);
  say(m, QStringLiteral("Copied %1 cells · Ctrl+V pastes them here or on another level").arg(size_text(clip)));
  return true;
}

bool _cut(EditorModel& m) {
  const Json clip = marked_region(m);
  if (clip.empty()) {
    say(m, QStringLiteral("Mark a region to cut first: M, then drag over the cells."));
    return false;
  }
  // What the clipboard cannot carry would be lost with the cut.
  if (edits::entities_in_region(m.doc._map(), m.canvas.region) > edits::kMaxClipEntities) {
    say(m, QStringLiteral("The region holds more than %1 people and things, more than the clipboard carries: "
                          "nothing was cut. Mark a smaller region.")
               .arg(edits::kMaxClipEntities));
    return false;
  }
  put_on_clipboard(clip);
  const CellRect r = m.canvas.region;
  // When clear_rect finds nothing to remove, no undo step is recorded, but the cut still succeeds
  // because the clip is already on the clipboard.
  const bool done = run_edit(m, EditKind::cut, 0, [&](edits::EditTarget t) { return edits::clear_rect(t, r) > 0; });
  if (done) after_edit(m, true);
  say(m, QStringLiteral("Cut %1 cells: what stood there is on the clipboard, the ground stays.").arg(size_text(clip)));
  return true;
}

bool _paste(EditorModel& m) {
  if (!m.doc._has_map()) return false;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString format = QString::fromLatin1(edits::REGION_MIME);
  if (!data || !data->hasFormat(format)) {
    say(m, QStringLiteral("The clipboard holds no level region: mark one (M) and copy it with Ctrl+C."));
    return false;
  }
  const edits::ClipRead read = edits::read_clip(data->data(format));
  // Asked before the general test below, so that an oversized region gets its own message; any
  // other read without a clip is reported as damaged.
  if (read.refusal == edits::ClipRefusal::TooLarge) {
    say(m, QStringLiteral("The clipboard's region is larger than a level can be: nothing was pasted."));
    return false;
  }
  if (!read.clip) {
    say(m, QStringLiteral("The clipboard's region is damaged: nothing was pasted."));
    return false;
  }
  m.canvas.clip = read.clip;
  arm_tool(m, paste_tool_record(*read.clip));
  return true;
}

bool _paste_at(EditorModel& m, const PickResult& at) {
  // Holding its own share keeps the clip alive until the closing message, whatever arming the move
  // tool does to m.canvas.clip.
  const std::shared_ptr<const Json> clip = m.canvas.clip;
  if (!clip || !at.ok) return false;
  const QPoint o = paste_origin(*clip, at.x, at.y);
  edits::Pasted p;
  const bool done = run_edit(m, EditKind::paste, 0, [&](edits::EditTarget t) {
    p = edits::paste_region(t, *clip, o.x(), o.y());
    // A clip that lands wholly outside the level places no cells and counts as no edit, so the
    // paste tool stays armed for another try.
    return p.cells > 0;
  });
  if (!done) return false;
  // Arming empties the selection, so the pasted things can only be selected after it.
  arm_tool(m, move_tool_record());
  m.canvas.sel = p.things.size() <= kMaxPasteSelection ? selection_of(p.things) : Json::object();
  after_edit(m, true);
  say(m, pasted_text(p, *clip));
  return true;
}
}  // namespace canvas
