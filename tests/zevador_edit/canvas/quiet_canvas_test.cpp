// The canvas draws when something it shows changed; only the title preview runs on the clock.
#include "open_editor.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Paints of the canvas while the event loop runs for ms milliseconds.
int paints_during(const OpenEditor& o, int ms, const std::function<void()>& act = {}) {
  PaintCounter counter;
  o.view()->installEventFilter(&counter);
  if (act) act();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QTest::qWait(10);
  o.view()->removeEventFilter(&counter);
  return counter.paints;
}
}  // namespace

TEST(QuietCanvas, TheLevelIsDrawnOnChangeAndTheTitlePreviewKeepsMoving) {
  OpenEditor o;
  ASSERT_NE(o.ed, nullptr);
  paints_during(o, 100);  // the frame settles
  EXPECT_EQ(paints_during(o, 300), 0);
  EXPECT_GE(paints_during(o, 100, [&] { o.move(o.at(2, 2)); }), 1);  // a new hover cell
  EXPECT_EQ(paints_during(o, 100, [&] { o.move(o.at(2, 2) + QPoint(1, 0)); }), 0);  // same cell: nothing to draw
  EXPECT_GE(paints_during(o, 100, [&] { o.wheel(1); }), 1);
  o.ed->model().canvas.tool = {{"mode", "ground"}, {"tile", "sand"}};
  EXPECT_GE(paints_during(o, 100, [&] { o.click(o.at(5, 5)); }), 1);
  EXPECT_GE(paints_during(o, 100, [&] { o.key(Qt::Key_Z, Qt::ControlModifier); }), 1);

  // The sample's look stands still; one that moves keeps the clock running.
  o.ed->model().doc.def["titleScreen"]["template"] = "skybound";
  o.ed->_set_mode(QStringLiteral("start"));
  EXPECT_GE(paints_during(o, 300), 5);  // the animated title screen
  o.ed->_set_mode(QStringLiteral("build"));
  paints_during(o, 50);
  EXPECT_EQ(paints_during(o, 300), 0);
}
