#include "zevador_edit/title/start_preview.h"

#include "common/uid.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/model/editor_model.h"
#include "zevador_edit/workspace/play.h"

#include <QMouseEvent>
#include <QPainter>

namespace title {
namespace {
const Json& screen(const EditorModel& m) { return jr::object(m.doc.def, "titleScreen"); }
}  // namespace

void draw_start_preview(EditorModel& m, QPainter& p, QSizeF canvas) {
  const QSize s = canvas.toSize();
  const QString kind = _start_kind(screen(m));
  // A look paints the whole canvas; without one the editor's background shows under the footer.
  if (!is_look(kind)) p.fillRect(QRect(QPoint(0, 0), s), ec::BG);
  p.setRenderHint(QPainter::Antialiasing);
  const double t = double(ms_since_start()) / 1000.0;  // read once: one frame, one moment
  draw_preview(p, kind, make_frame(kind, s.width(), s.height(), t, _start_accent(screen(m)), preview_texts(m.doc.def)));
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
