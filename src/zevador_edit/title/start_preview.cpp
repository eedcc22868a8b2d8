#include "zevador_edit/title/start_preview.h"

#include "common/uid.h"
#include "zevador_edit/title/kept_frame.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/play.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace title {
namespace {
const Json& screen(const EditorModel& m) { return jr::object(m.doc.def, "titleScreen"); }

double now_s() { return double(ms_since_start()) / 1000.0; }

Frame frame_at(const EditorModel& m, QSizeF canvas, double t) {
  const QSize s = canvas.toSize();
  return make_frame(_start_kind(screen(m)), s.width(), s.height(), t, _start_accent(screen(m)), preview_texts(m.doc.def));
}

// Notes where the moving shapes of the frame lie, unless they were found for this very frame.
void note_moving(PreviewClock& clock, const QString& kind, const Frame& f) {
  if (clock.look == kind && clock.frame == f) return;
  clock.look = kind;
  clock.frame = f;
  clock.moving = moving_areas(kind, f);
}

QRegion region_of(const std::vector<QRect>& areas) {
  QRegion r;
  for (const QRect& a : areas) r += a;
  return r;
}
}  // namespace

void draw_start_preview(EditorModel& m, QPainter& p, QSizeF canvas) {
  const QString kind = _start_kind(screen(m));
  const QSize s = canvas.toSize();
  // A look paints the whole canvas; without one the editor's background shows under the footer.
  if (!is_look(kind)) p.fillRect(QRect(QPoint(0, 0), s), ec::BG);
  p.setRenderHint(QPainter::Antialiasing);
  PreviewClock& clock = m.title_clock;
  if (clock.t < 0) clock.t = now_s();  // one frame, one moment: the clock moves it on
  const Frame f = frame_at(m, canvas, clock.t);
  // What moves in the frame on screen is what the next frame must mend, whatever asked for this one.
  note_moving(clock, kind, f);
  draw_preview(p, kind, f);
}

bool start_preview_moves(const EditorModel& m, QSizeF canvas) {
  return look_moves(_start_kind(screen(m)), frame_at(m, canvas, now_s()));
}

QRegion tick_start_preview(EditorModel& m, QSizeF canvas, double t) {
  PreviewClock& clock = m.title_clock;
  QRegion changed = region_of(clock.moving);
  clock.t = t;
  note_moving(clock, _start_kind(screen(m)), frame_at(m, canvas, clock.t));
  return changed + region_of(clock.moving);
}

bool start_press_hits(const EditorModel& m, const QEvent* e, QSizeF canvas) {
  // A double click's second press is not a new press: one click opens one play test.
  if (e->type() != QEvent::MouseButtonPress) return false;
  const auto* press = static_cast<const QMouseEvent*>(e);
  if (press->button() != Qt::LeftButton) return false;
  const QSize s = canvas.toSize();
  const QRectF B = preview_start_rect(_start_kind(screen(m)), s.width(), s.height());
  return inside(B, press->position().x(), press->position().y());
}

void start_preview_input(EditorModel& m, QEvent* e, QSizeF canvas) {
  if (start_press_hits(m, e, canvas)) workspace::_play(m);
}
}  // namespace title
