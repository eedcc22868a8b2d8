#include "zevador_edit/title/start_preview.h"

#include "common/uid.h"
#include "zevador_edit/title/look.h"
#include "zevador_edit/title/start_settings.h"
#include "zevador_edit/workspace/colours.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace title {
namespace {
const Json& screen(const Editor& ed) { return jr::object(ed.doc.def, "titleScreen"); }
QSize canvas_size(const Editor& ed) { return ed.map_view ? ed.map_view->size() : QSize(); }
}  // namespace

void draw_start_preview(Editor& ed, QPainter& p) {
  const QSize s = canvas_size(ed);
  const QString kind = _start_kind(screen(ed));
  // A look paints the whole canvas; without one the editor's background shows under the footer.
  if (!is_look(kind)) p.fillRect(QRect(QPoint(0, 0), s), ec::BG);
  p.setRenderHint(QPainter::Antialiasing);
  const double t = double(ms_since_start()) / 1000.0;  // read once: one frame, one moment
  draw_preview(p, kind, make_frame(kind, s.width(), s.height(), t, _start_accent(screen(ed)), preview_texts(ed.doc.def)));
}

bool start_press_hits(const Editor& ed, const QEvent* e) {
  // A double click's second press is not a new press: one click opens one play test.
  if (e->type() != QEvent::MouseButtonPress) return false;
  const auto* m = static_cast<const QMouseEvent*>(e);
  if (m->button() != Qt::LeftButton) return false;
  const QSize s = canvas_size(ed);
  const QRectF B = preview_start_rect(_start_kind(screen(ed)), s.width(), s.height());
  return inside(B, m->position().x(), m->position().y());
}

void start_preview_input(Editor& ed, QEvent* e) {
  if (start_press_hits(ed, e)) ed._play();
}
}  // namespace title
