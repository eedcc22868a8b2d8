#include "zevador_edit/title/frame_pass.h"

namespace title {

namespace {
thread_local pass::Run* g_run = nullptr;
}  // namespace

Moving::Moving() {
  pass::Run* r = g_run;
  if (!r) return;
  if (!r->began_moving) {
    r->began_moving = true;
    if (r->on_first_moving) r->on_first_moving();
  }
  ++r->depth;
}

Moving::~Moving() {
  if (g_run) --g_run->depth;
}

namespace pass {

void Run::shape(QPainter& p, Ref<QRectF> box, Ref<void> draw) {
  const bool moving = depth > 0;
  switch (kind) {
    case Kind::Still:
      if (moving) return;
      if (began_moving) noted->push_back(box());
      return draw();
    case Kind::Boxes:
      if (moving) noted->push_back(box());
      return;
    case Kind::Mend: {
      if (!began_moving) return;  // under every moving shape: already in the kept image
      // Still shapes come in the order they were noted; one past the notes would touch everything.
      const bool noted_here = !moving && next_still < above->size();
      const QRectF b = moving ? box() : noted_here ? (*above)[next_still++] : QRectF();
      for (const QRect& a : *areas)
        if (!(moving || noted_here) || b.intersects(QRectF(a))) {
          p.setClipRect(a);
          draw();
        }
      return;
    }
  }
}

Scope::Scope(Run* run) : outer_(g_run) { g_run = run; }
Scope::~Scope() { g_run = outer_; }

Run* current() { return g_run; }

QRectF padded(const QRectF& box, double by) { return box.normalized().adjusted(-by, -by, by, by); }

}  // namespace pass
}  // namespace title
