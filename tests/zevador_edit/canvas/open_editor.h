#pragma once
// A real launcher with the editor open on the sample project in BUILD, and where its cells are drawn.
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "zevador_edit/canvas/projection.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

struct OpenEditor {
  std::unique_ptr<Launcher> launcher;
  Editor* ed = nullptr;

  explicit OpenEditor(bool with_level = true, Json payload = {}) {
    launcher = std::make_unique<Launcher>(QStringList{});
    launcher->resize(1280, 800);
    launcher->start();
    launcher->show();
    launcher->_open_editor_data(QStringLiteral("g1"), payload.is_null() ? sample::_smoke_data(with_level) : payload);
    ed = launcher->_editor;
    if (ed) ed->_set_mode(QStringLiteral("build"));
    QCoreApplication::processEvents();  // the frame is built for the mode after the call
  }
  MapView* view() const { return ed->map_view; }
  Json& map() const { return ed->model().doc._map(); }

  /// The canvas point where map coordinates (fx, fy) lie on the ground.
  QPoint at(double fx, double fy) const {
    const Projection proj = projection_of(ed->model().doc);
    // The ground under (fx, fy): half a tile below its anchor in the isometric view, both halves top-down.
    const QPointF ground = proj.iso ? QPointF(0, proj.tile_h / 2) : QPointF(proj.tile_w / 2, proj.tile_h / 2);
    const QPointF p = proj._to_screen(fx, fy) + ground - proj._map_centre(int(map()["w"]), int(map()["h"]));
    return view_transform(QSizeF(view()->size()), ed->model().canvas.cam, ed->model().canvas.zoom).map(p).toPoint();
  }
  // Each input is followed by a turn of the event loop, in which the frame rebuilds what changed.
  void press(QPoint pos, Qt::MouseButton b = Qt::LeftButton) const {
    QTest::mousePress(view(), b, {}, pos);
    QCoreApplication::processEvents();
  }
  void release(QPoint pos, Qt::MouseButton b = Qt::LeftButton) const {
    QTest::mouseRelease(view(), b, {}, pos);
    QCoreApplication::processEvents();
  }
  /// Pointer motion, sent as the window system would (QTest moves the real cursor when no button is held).
  void move(QPoint pos) const {
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), view()->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(view(), &e);
    QCoreApplication::processEvents();
  }
  void click(QPoint pos) const {
    press(pos);
    release(pos);
  }
  /// A left-button drag through the given points, pressed at the first and released at the last.
  void drag(std::initializer_list<QPoint> path) const {
    press(*path.begin());
    for (QPoint p : path) move(p);
    release(*(path.end() - 1));
  }
  void key(int key, Qt::KeyboardModifiers mods = {}, bool repeat = false) const {
    QKeyEvent e(QEvent::KeyPress, key, mods, QString(), repeat);
    QApplication::sendEvent(view(), &e);
    QCoreApplication::processEvents();
  }
  void wheel(int notches) const {
    const QPointF pos(view()->width() / 2.0, view()->height() / 2.0);
    QWheelEvent e(pos, view()->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &e);
    QCoreApplication::processEvents();
  }
};
