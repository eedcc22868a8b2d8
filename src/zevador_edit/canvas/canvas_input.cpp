// The canvas's pointer state machine and keys; what a press, a drag and a release do is the armed tool's.
#include "zevador_edit/canvas/canvas_input.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/canvas_keys.h"
#include "zevador_edit/canvas/canvas_pick.h"
#include "zevador_edit/canvas/canvas_queries.h"
#include "zevador_edit/canvas/tools.h"
#include "zevador_edit/model/editor_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace canvas {
namespace {
constexpr int kNotch = 120;  // one wheel notch in eighths of a degree

void key_press(EditorModel& m, QKeyEvent* k) {
  if (k->isAutoRepeat()) return;  // a held key acts once
  if (take_key(m, *k)) k->accept();
}

void wheel(EditorModel& m, QWheelEvent* w) {
  CanvasState& c = m.canvas;
  c._wheel_rest += w->angleDelta().y();
  const int notches = c._wheel_rest / kNotch;
  c._wheel_rest -= notches * kNotch;
  for (int i = 0; i < notches; ++i) c.zoom = std::min(ZOOM_MAX, c.zoom * 1.1);
  for (int i = 0; i > notches; --i) c.zoom = std::max(ZOOM_MIN, c.zoom / 1.1);
  if (notches != 0) m.note(Aspect::View);  // the map's centre stays put: cam is kept
}

void release(EditorModel& m, Qt::MouseButton b) {
  CanvasState& c = m.canvas;
  c._panning = false;
  if (b != Qt::LeftButton) return;
  c._painting = false;
  tool_for(c.tool).release(m);
  c._gesture = 0;
}

void motion(EditorModel& m, const PickResult& at, QPointF delta) {
  CanvasState& c = m.canvas;
  const int hover = at.ok ? at.y * int(jr::whole(m.doc._map(), "w", 0)) + at.x : -1;
  bool moved = std::exchange(c.hover_cell, hover) != hover;
  if (c._panning) {
    c.cam += delta;  // canvas pixels: the map follows the pointer one to one at any zoom
    moved = moved || !delta.isNull();
  } else if (c._painting || c._drag_sel || c._cells.on()) {
    tool_for(c.tool).move(m, at);
  }
  if (moved) m.note(Aspect::View);
}

void left_press(EditorModel& m, const PickResult& at, Qt::KeyboardModifiers mods) {
  if (m.canvas.keys_shown) {  // a press puts the sheet of keys away, and only that
    m.canvas.keys_shown = false;
    return m.note(Aspect::View);
  }
  m.canvas._press_mods = mods;
  const Tool& t = tool_for(m.canvas.tool);
  if (mods & PICK_UP && t.places())
    _pick_up(m, at);
  else
    t.press(m, at);
}

void mouse(EditorModel& m, QMouseEvent* e, QSizeF canvas) {
  const QPointF pos = e->position();
  const QPointF delta = pos - std::exchange(m.canvas._last_pos, pos);
  const PickResult at = _pick(m, pos, canvas);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second press of a quick double click is a press too
      if (e->button() == Qt::LeftButton) left_press(m, at, e->modifiers());
      else if (e->button() == Qt::RightButton || e->button() == Qt::MiddleButton)
        m.canvas._panning = true;
      break;
    case QEvent::MouseButtonRelease: release(m, e->button()); break;
    case QEvent::MouseMove: motion(m, at, delta); break;
    default: break;
  }
}
}  // namespace

void _canvas_input(EditorModel& m, QEvent* e, QSizeF canvas) {
  if (e->type() == QEvent::KeyPress) return key_press(m, static_cast<QKeyEvent*>(e));
  if (!m.doc._has_map()) return;  // without a level the canvas takes no pointer input, zoom included
  if (e->type() == QEvent::Wheel) return wheel(m, static_cast<QWheelEvent*>(e));
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease ||
      t == QEvent::MouseMove)
    mouse(m, static_cast<QMouseEvent*>(e), canvas);
}
}  // namespace canvas
