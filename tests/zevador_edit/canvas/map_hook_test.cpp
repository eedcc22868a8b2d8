// The editor's canvas in BUILD on the sample project: the notice without levels, the level with one.
#include "launcher/launcher.h"
#include "sample/sample_project.h"
#include "zevador_edit/canvas/map_hook.h"
#include "zevador_edit/canvas/map_painter.h"
#include "zevador_edit/workspace/editor.h"
#include "zevador_edit/workspace/map_view.h"

#include <gtest/gtest.h>

namespace {
struct Opened {
  std::unique_ptr<Launcher> launcher;
  Editor* ed = nullptr;
};

Opened open_build(bool with_level) {
  Opened o;
  o.launcher = std::make_unique<Launcher>(QStringList{});
  o.launcher->resize(1280, 800);
  o.launcher->start();
  o.launcher->show();
  o.launcher->_open_editor_data(QStringLiteral("g1"), _smoke_data(with_level));
  o.ed = o.launcher->_editor;
  if (o.ed) o.ed->_set_mode(QStringLiteral("build"));
  return o;
}

QPointF centre(const Editor* ed) { return QRectF(ed->map_view->rect()).center(); }

TEST(MapHook, WithoutLevelsShowsTheNoticeAndPicksNothing) {
  Opened o = open_build(false);
  ASSERT_NE(o.ed, nullptr);
  const QImage img = o.ed->map_view->grab().toImage();
  EXPECT_NE(img.pixel(centre(o.ed).toPoint()), map_fill().rgb());  // the notice's box
  const PickResult r = _pick(*o.ed, centre(o.ed));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(_sel_anchor(*o.ed), QPointF(-1, -1));
}

TEST(MapHook, DrawsTheSampleLevelAndPicksItsCentre) {
  Opened o = open_build(true);
  ASSERT_NE(o.ed, nullptr);
  const PickResult r = _pick(*o.ed, centre(o.ed));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.x, 6);  // the sample level is 12 x 12
  EXPECT_EQ(r.y, 6);
  EXPECT_DOUBLE_EQ(r.fx, 5.5);
  const QImage img = o.ed->map_view->grab().toImage();
  const QColor c = img.pixelColor(centre(o.ed).toPoint() + QPoint(0, 20));
  EXPECT_GT(c.green(), c.red());  // grass
  EXPECT_EQ(img.pixel(2, 2), map_fill().rgb());  // the corner lies beyond the diamond

  // Selecting the house (cell 39) outlines it in the accent colour.
  o.ed->canvas.sel = {{"kind", "object"}, {"index", 39}};
  EXPECT_EQ(_sel_anchor(*o.ed), QPointF(3, 3));
  const QImage sel = o.ed->map_view->grab().toImage();
  int accent = 0;
  for (int y = 0; y < sel.height(); ++y)
    for (int x = 0; x < sel.width(); ++x) {
      const QColor p = sel.pixelColor(x, y);
      accent += p.green() > 200 && p.red() < 60 && p.blue() > 90;
    }
  EXPECT_GT(accent, 200);
}
}  // namespace
