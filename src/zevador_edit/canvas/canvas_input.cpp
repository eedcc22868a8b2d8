#include "zevador_edit/canvas/canvas_input.h"

#include "zevador_edit/canvas/canvas_edits.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/canvas/sel_bar.h"
#include "zevador_edit/workspace/editor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
constexpr int kNotch = 120;  // one wheel notch in eighths of a degree

bool is_undo(const QKeyEvent* k) {
  const auto mods = k->modifiers() & ~Qt::KeypadModifier;
  return k->key() == Qt::Key_Z && mods == Qt::ControlModifier;
}

bool is_redo(const QKeyEvent* k) {
  const auto mods = k->modifiers() & ~Qt::KeypadModifier;
  return (k->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
         (k->key() == Qt::Key_Y && mods == Qt::ControlModifier);
}

void key_press(Editor& ed, QKeyEvent* k) {
  if (k->isAutoRepeat()) return;  // a held key acts once
  const bool plain = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (is_undo(k))
    _undo(ed);
  else if (is_redo(k))
    _redo(ed);
  else if (plain && k->key() == Qt::Key_R)
    _rotate_sel(ed);
  else if (plain && (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace))
    _delete_sel(ed);
  else if (k->key() == Qt::Key_Escape)
    _set_tool(ed, {{"mode", "move"}});
  else
    return;
  k->accept();
}

void wheel(Editor& ed, QWheelEvent* w) {
  CanvasState& c = ed.canvas;
  c._wheel_rest += w->angleDelta().y();
  const int notches = c._wheel_rest / kNotch;
  c._wheel_rest -= notches * kNotch;
  for (int i = 0; i < notches; ++i) c.zoom = std::min(ZOOM_MAX, c.zoom * 1.1);
  for (int i = 0; i > notches; --i) c.zoom = std::max(ZOOM_MIN, c.zoom / 1.1);
  if (notches != 0) ed._redraw_canvas();  // the map's centre stays put: cam is kept
}

void left_press(Editor& ed, const PickResult& at) {
  CanvasState& c = ed.canvas;
  const std::string mode = jr::str(c.tool, "mode", "move");
  if (mode == "move") {
    const Json hit = at.ok ? _hit_test(ed.doc._map(), at) : Json::object();
    c.sel = hit.empty() ? Json::object() : hit;
    (hit.empty() ? c._panning : c._drag_sel) = true;
    c._gesture = ed.history.begin_gesture();
    _refresh_sel_bar(ed);
    ed._redraw_canvas();
    return;
  }
  if (!at.ok) return;
  if (mode == "entity") {
    _place_entity(ed, at);
  } else if (mode == "ground" || mode == "object" || mode == "erase") {
    c._gesture = ed.history.begin_gesture();
    _apply(ed, at.x, at.y, c._gesture);
    c._painting = mode != "object";
  }
}

void release(Editor& ed, Qt::MouseButton b) {
  CanvasState& c = ed.canvas;
  c._panning = false;
  if (b != Qt::LeftButton) return;
  c._painting = false;
  if (std::exchange(c._drag_sel, false)) _refresh_sel_bar(ed);
  c._gesture = 0;
}

void motion(Editor& ed, const PickResult& at, QPointF delta) {
  CanvasState& c = ed.canvas;
  const int hover = at.ok ? at.y * int(jr::whole(ed.doc._map(), "w", 0)) + at.x : -1;
  bool changed = std::exchange(c.hover_cell, hover) != hover;
  if (c._panning) {
    c.cam += delta;  // canvas pixels: the map follows the pointer one to one at any zoom
    changed = changed || !delta.isNull();
  } else if (c._painting) {
    if (at.ok) _apply(ed, at.x, at.y, c._gesture);
  } else if (c._drag_sel) {
    if (at.ok) _move_sel(ed, at, c._gesture);
  }
  if (changed) ed._redraw_canvas();
}

void mouse(Editor& ed, QMouseEvent* m) {
  const QPointF pos = m->position();
  const QPointF delta = pos - std::exchange(ed.canvas._last_pos, pos);
  const PickResult at = _pick(ed, pos);
  switch (m->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second press of a quick double click is a press too
      if (m->button() == Qt::LeftButton)
        left_press(ed, at);
      else if (m->button() == Qt::RightButton || m->button() == Qt::MiddleButton)
        ed.canvas._panning = true;
      break;
    case QEvent::MouseButtonRelease: release(ed, m->button()); break;
    case QEvent::MouseMove: motion(ed, at, delta); break;
    default: break;
  }
}
}  // namespace

void _canvas_input(Editor& ed, QEvent* e) {
  if (e->type() == QEvent::KeyPress) return key_press(ed, static_cast<QKeyEvent*>(e));
  if (!ed.doc._has_map()) return;  // without a level the canvas takes no pointer input, zoom included
  if (e->type() == QEvent::Wheel) return wheel(ed, static_cast<QWheelEvent*>(e));
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease ||
      t == QEvent::MouseMove)
    mouse(ed, static_cast<QMouseEvent*>(e));
}
